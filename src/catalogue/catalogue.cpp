/*
 * Builds one table of the six units on first use and answers from it until the program ends. The
 * rows are written by hand, while question numbers, ids, screens and skill numbers are worked out
 * from their order when the table is made. Lookups by id, name, screen or skill share one linear
 * search and give pointers into the table. The functions that choose where to start then step back
 * from a second part to its first.
 */
#include "catalogue/catalogue.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "catalogue/unit_tables.h"

namespace tickmark {
namespace {

constexpr int unitsPerTier = 3;

// Each question points at its unit inside this object, so a Course must stay where it was built
// and not be copied.
struct Course {
    std::array<Unit, 6> units{tables::unit1Higher(),     tables::unit2Higher(),
                              tables::unit3Higher(),     tables::unit1Foundation(),
                              tables::unit2Foundation(), tables::unit3Foundation()};

    Course() {
        int id = 0;
        for (Unit& unit : units) {
            // Ids run on through a tier and start again at its unit 1, so a tier's units must
            // stand together in order. Higher unit 1 has 17 questions, so the next unit starts at
            // id 18.
            if (unit.number == 1) id = 0;
            int number = 0;
            for (Question& question : unit.questions) {
                question.unit = &unit;
                question.number = ++number;
                question.id = ++id;
                question.screen = unit.introScreen + number;
                // Taken before this question's own skills are appended. H1.2 follows a question
                // with one skill, so it gets 2, and its three skills are 2 to 4.
                question.firstSkill = static_cast<int>(unit.skills.size()) + 1;
                unit.skills.insert(unit.skills.end(), question.skills.begin(), question.skills.end());
            }
        }
    }
};

template <class Predicate>
const Question* findQuestion(std::span<const Unit> units, Predicate matches) {
    for (const Unit& unit : units) {
        const auto found = std::ranges::find_if(unit.questions, matches);
        if (found != unit.questions.end()) return &*found;
    }
    return nullptr;
}

// The two parts stand next to each other in the tables, so the first part's screen is one less:
// H1.9 on screen 29 starts at 28.
std::optional<int> startOf(const Question* question) {
    if (!question) return std::nullopt;
    return question->role == Role::SecondPart ? question->screen - 1 : question->screen;
}

int markTotal(const std::vector<Skill>& skills) {
    int total = 0;
    for (const Skill& skill : skills) total += skill.maximumMarks;
    return total;
}

}  // namespace

std::string_view tierName(Tier tier) {
    return tier == Tier::Higher ? "Higher" : "Foundation";
}

std::string_view unitTitle(const Unit& unit) {
    constexpr std::array<std::string_view, unitsPerTier> titles{"Data Handling", "Number and Algebra",
                                                                "Geometry and Algebra"};
    return titles.at(unit.number - 1);
}

std::string questionName(const Question& question) {
    return tierName(question.unit->tier).front() + std::to_string(question.unit->number) + '.' +
           std::to_string(question.number);
}

std::span<const Unit> allUnits() {
    static const Course course;
    return course.units;
}

std::span<const Unit> unitsOf(Tier tier) {
    return allUnits().subspan(tier == Tier::Higher ? 0 : unitsPerTier, unitsPerTier);
}

// The number must be 1 to 3.
const Unit& unitOf(Tier tier, int number) {
    return unitsOf(tier)[number - 1];
}

int questionCount(Tier tier) {
    // Ids in a tier start at 1 and have no gaps, so the last one is also the count.
    return unitsOf(tier).back().questions.back().id;
}

int pageCount(const Unit& unit) {
    // Rounds up: 27 skills give 35 / 9 = 3 pages, and 31 give 39 / 9 = 4.
    return (static_cast<int>(unit.skills.size()) + skillsPerPage - 1) / skillsPerPage;
}

int unitMarkTotal(const Unit& unit) {
    return markTotal(unit.skills);
}

const Question* questionWithId(Tier tier, int id) {
    return findQuestion(unitsOf(tier), [&](const Question& question) { return question.id == id; });
}

const Question* questionNumbered(const Unit& unit, int number) {
    return number >= 1 && number <= std::ssize(unit.questions) ? &unit.questions[number - 1] : nullptr;
}

const Question* questionNamed(std::string_view name) {
    return findQuestion(allUnits(), [&](const Question& question) { return questionName(question) == name; });
}

const Question* questionOnScreen(int screen) {
    return findQuestion(allUnits(), [&](const Question& question) { return question.screen == screen; });
}

// A question marks the skills from firstSkill up to, but not including, firstSkill plus its count.
// In Foundation unit 1, question 2 starts at 3 and has three skills, so it marks 3 to 5.
const Question* questionMarking(const Unit& unit, int skill) {
    return findQuestion({&unit, 1}, [&](const Question& question) {
        return skill >= question.firstSkill && skill < question.firstSkill + std::ssize(question.skills);
    });
}

std::optional<int> questionScreen(Tier tier, int id) {
    const Question* question = questionWithId(tier, id);
    return question ? std::optional(question->screen) : std::nullopt;
}

std::optional<int> startScreen(Tier tier, int id) {
    return startOf(questionWithId(tier, id));
}

// A saved number outside the unit gives nothing, apart from the two below, which lead to screens
// 168 and 169. The unit is recognised by its address, so it must come from this catalogue and not
// be a copy.
std::optional<int> resumeScreen(const Unit& unit, int savedNumber) {
    // Two numbers past this unit's last question name empty screens, which play on to its summary.
    if (&unit == &unitOf(Tier::Foundation, 2) && (savedNumber == 16 || savedNumber == 17))
        return unit.introScreen + savedNumber;
    return startOf(questionNumbered(unit, savedNumber));
}

// Skill 21 of Higher unit 1 belongs to H1.9, a second part, so the result is 28 and not 29.
std::optional<int> objectiveScreen(const Unit& unit, int skill) {
    return startOf(questionMarking(unit, skill));
}

int practiceNext(const Question& question) {
    const Question* next = questionNumbered(*question.unit, question.number + 1);
    return next ? next->screen : question.unit->firstSummaryScreen;
}

// Higher unit 1 gives 1 to 17 without 9 and 12.
std::vector<int> startingQuestions(Tier tier) {
    std::vector<int> ids;
    for (const Unit& unit : unitsOf(tier)) {
        for (const Question& question : unit.questions) {
            if (question.role != Role::SecondPart) ids.push_back(question.id);
        }
    }
    return ids;
}

std::vector<int> questionSkills(const Question& question) {
    std::vector<int> skills(question.skills.size());
    std::iota(skills.begin(), skills.end(), question.firstSkill);
    return skills;
}

int maximumMarks(const Unit& unit, int skill) {
    // Throws std::out_of_range for a skill outside the unit.
    return unit.skills.at(skill - 1).maximumMarks;
}

int questionMarkTotal(const Question& question) {
    return markTotal(question.skills);
}

std::string saveEndpoint(const Question& question) {
    const std::string tier = question.unit->tier == Tier::Higher ? "higher" : "foundation";
    // The first question's endpoint has no number: H1.1 saves to edithigherunit1table.php, H1.2 to
    // edithigherunit1table2.php.
    const std::string number = question.number == 1 ? "" : std::to_string(question.number);
    return "edit" + tier + "unit" + std::to_string(question.unit->number) + "table" + number + ".php";
}

}  // namespace tickmark
