// The time to draw a question and mark its model answer.
#include "measuring.h"
#include "units/questions.h"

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
}
