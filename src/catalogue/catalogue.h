// The fixed description of the course: its units, questions and skills, and the screen of each.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tickmark {

enum class Tier { Foundation = 1, Higher = 2 };

// The second part of a two-part question works on its first part's values, so it is never a starting point.
enum class Role { Single, FirstPart, SecondPart };

struct Skill {
    int maximumMarks;
    std::string_view caption;
};

struct Unit;

struct Question {
    std::string_view topic;
    std::string_view notesPanel;
    std::vector<Skill> skills;
    Role role = Role::Single;

    // These follow from the question's place in its unit.
    const Unit* unit = nullptr;
    int number = 0;  // within the unit
    int id = 0;      // within the tier
    int screen = 0;
    int firstSkill = 0;
};

// One unit in one tier. Its questions and its skills are each numbered from 1.
struct Unit {
    Tier tier;
    int number;
    int introScreen;
    int firstSummaryScreen;
    int firstSkillPageScreen;
    std::string_view progressEndpoint;
    std::string_view skillListEndpoint;
    std::string_view introSkillListEndpoint;
    std::vector<Question> questions;

    // Every question's skills, in order.
    std::vector<Skill> skills = {};
};

constexpr int skillsPerPage = 9;

std::string_view tierName(Tier tier);                // "Higher"
std::string_view unitTitle(const Unit& unit);        // "Data Handling"
std::string questionName(const Question& question);  // "H1.2"

// All six: Higher 1 to 3, then Foundation 1 to 3.
std::span<const Unit> allUnits();
std::span<const Unit> unitsOf(Tier tier);
const Unit& unitOf(Tier tier, int number);
int questionCount(Tier tier);
int pageCount(const Unit& unit);
int unitMarkTotal(const Unit& unit);

// A lookup outside the tables gives null or nothing.
const Question* questionWithId(Tier tier, int id);
const Question* questionNumbered(const Unit& unit, int number);
const Question* questionNamed(std::string_view name);
const Question* questionOnScreen(int screen);
const Question* questionMarking(const Unit& unit, int skill);

std::optional<int> questionScreen(Tier tier, int id);
// As questionScreen, but a second part gives its first part's screen.
std::optional<int> startScreen(Tier tier, int id);
std::optional<int> resumeScreen(const Unit& unit, int savedNumber);
std::optional<int> objectiveScreen(const Unit& unit, int skill);
// The next question in unit practice, or after the last the unit's first summary page.
int practiceNext(const Question& question);

// The ids of all questions but the second parts, ascending.
std::vector<int> startingQuestions(Tier tier);
std::vector<int> questionSkills(const Question& question);
int maximumMarks(const Unit& unit, int skill);
int questionMarkTotal(const Question& question);
std::string saveEndpoint(const Question& question);

}  // namespace tickmark
