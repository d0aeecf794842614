/*
 * Turns a question's name and a list of scripted draws into a sheet, then either marks worked
 * answers on it or gathers its text. The marking helper splits each answer string into boxes to
 * type in and buttons to press, and hands both to an attempt. The two text helpers read what the
 * sheet shows without answering anything.
 */
#include "units/worked_cases.h"

#include <gmock/gmock.h>

#include <sstream>

#include "inspect/contents.h"
#include "sheet/attempt.h"
#include "units/questions.h"

namespace tickmark {

Sheet drawn(const char* question, const std::vector<double>& draws) {
    Draw draw = Draw::scripted(draws);
    Sheet sheet = setQuestionAlone(inspect::questionCalled(question), draw);
    // Has to wait until the question is set, since only then have the draws been taken.
    draw.finish();
    return sheet;
}

namespace {

Actions actionsIn(const std::string& answers) {
    Actions actions;
    std::istringstream words(answers);
    for (std::string word; words >> word;) {
        // The first equals sign divides name from text, so the text may hold another but never a
        // space. "name=" types an empty text.
        if (const auto equals = word.find('='); equals != std::string::npos) {
            actions.type.emplace_back(word.substr(0, equals), word.substr(equals + 1));
        } else {
            actions.press.push_back(word);
        }
    }
    return actions;
}

}  // namespace

void expectMarks(const char* question, const std::vector<double>& draws,
                 const std::vector<WorkedCase>& cases) {
    for (const WorkedCase& next : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", question, next.about));
        // A new attempt for each case, so that nothing typed in one can carry over into the next.
        Attempt attempt(drawn(question, draws));
        // Without this a misspelt box would be skipped, and a case that expects no marks would
        // pass for the wrong reason.
        EXPECT_THAT(attempt.perform(actionsIn(next.answers)), testing::IsEmpty())
            << "names that the sheet lacks";
        EXPECT_EQ(attempt.check().marks, next.marks);
    }
}

std::string wordingOf(const char* question, const std::vector<double>& draws) {
    const Sheet sheet = drawn(question, draws);
    std::string wording;
    for (const std::string& text : inspect::textsOf(sheet)) wording += text + "\n";
    for (const Part& part : sheet.parts()) wording += plainText(part.usualShown()) + "\n";
    return wording;
}

std::vector<std::string> shownAnswers(const char* question, const std::vector<double>& draws) {
    const Sheet sheet = drawn(question, draws);
    std::vector<std::string> shown;
    for (const Part& part : sheet.parts()) {
        if (!part.correctsInPlace()) {
            shown.push_back(plainText(part.usualShown()));
            // A part that is not corrected in place gives one answer, however many boxes it has.
            continue;
        }
        for (const Box& box : part.boxes()) shown.push_back(plainText(box.shown));
    }
    return shown;
}

// boxes("sl", {"0", "7"}, 13) gives " sl13=0 sl14=7 ". The spaces at both ends let the result be
// joined to other answers, and an empty text still uses up its number.
std::string boxes(const std::string& prefix, const std::vector<std::string>& texts, int firstNumber) {
    std::string answers = " ";
    for (const std::string& text : texts) answers += fmt::format("{}{}={} ", prefix, firstNumber++, text);
    return answers;
}

}  // namespace tickmark
