// The time to draw a question and mark its model answer, and to write, round and read the numbers that its
// keys and marks are made of.
#include "maths/reading.h"
#include "measuring.h"
#include "units/questions.h"

namespace tickmark {
namespace {

// The median time of one go at the work, over many rounds of many goes.
double nanosecondsEach(const auto& work) {
    constexpr int goes = 2000;
    Samples rounds;
    for (int round = 0; round < 50; ++round) {
        rounds.push_back(secondsFor([&] {
            for (int go = 0; go < goes; ++go) work(go);
        }));
    }
    return 1e9 * median(rounds) / goes;
}

// What each go leaves, kept where the compiler must write it, so that no go is left out.
volatile std::size_t kept = 0;

void printNumbers() {
    const double writing = nanosecondsEach([](int go) { kept = Number(go * 25 - 1000, 8).text().size(); });
    const double rounding = nanosecondsEach([](int go) { kept = Number(go, 7).rounded(2) > 1; });
    const double reading =
        nanosecondsEach([](int go) { kept = readNumber(go % 2 ? "-12.75" : "(3.5) cm", "cm") < 0; });
    fmt::print("Writing, rounding and reading the numbers that keys and marks are made of\n");
    printFigure("a key such as -121.875, made and written", writing, "ns");
    printFigure("a fraction such as 12/7, rounded to 2 places", rounding, "ns");
    printFigure("reading a typed answer, such as (3.5) cm", reading, "ns");
}

}  // namespace
}  // namespace tickmark

int main() {
    using namespace tickmark;
    constexpr int seeds = 500;

    Samples times;
    std::pair<double, std::string> slowest;
    for (const Unit& unit : allUnits()) {
        for (const Question& question : unit.questions) {
            Samples own;
            Handover handover;
            for (int seed = 1; seed <= seeds; ++seed) {
                Draw draw(seed);
                if (question.role == Role::SecondPart)
                    setQuestion(*questionNumbered(unit, question.number - 1), draw, handover);
                own.push_back(secondsFor([&] {
                    const Sheet sheet = setQuestion(question, draw, handover);
                    sheet.mark(sheet.modelAnswers());
                }));
            }
            times.push_back(median(own));
            slowest = std::max(slowest, {times.back(), questionName(question)});
        }
    }
    fmt::print("Drawing and marking a question ({} questions, median of {} seeds each)\n", times.size(),
               seeds);
    printFigure("the median question", 1e6 * median(times), "µs");
    printFigure("the slowest question, " + slowest.second, 1e6 * slowest.first, "µs");
    printRatio("the median against 0.1 ms", median(times) / 1e-4, "1 or less", median(times) <= 1e-4);
    printNumbers();
}
