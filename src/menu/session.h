// What the student chose on the main menu, and the marks that pass between the screens that follow.
#pragma once

#include "menu/stored_marks.h"
#include "menu/test_run.h"

namespace tickmark {

enum class TestMode {
    Practice = 0,
    SingleQuestion = 1,
    FiveQuestions = 2,
    DesignedTest = 3,
    RevisionList = 5
};

// These modes run through a TestRun and end on the results screen.
constexpr bool isScored(TestMode mode) {
    return mode != TestMode::Practice && mode != TestMode::SingleQuestion;
}

constexpr bool offersNotes(TestMode mode) {
    return mode == TestMode::Practice || mode == TestMode::RevisionList;
}

struct Session {
    Tier tierSelected = Tier::Higher;
    TestMode testChoice = TestMode::Practice;
    TestRun test;
    SkillMarks outcomes;      // the skill counters of the unit being practised
    StoredMarks storedMarks;  // as the analysis last fetched them
};

}  // namespace tickmark
