// The pages that take longest to lay out, graph pages and pages of fractions and text, each of which tries
// several spacings until it fits: the time to lay each out, unmarked and marked. Needs no display.
#include <fmt/core.h>

#include "app/application.h"
#include "measuring.h"
#include "ui/theme.h"
#include "ui/typeset/layout.h"
#include "units/questions.h"

int main() {
    using namespace tickmark;
    using typeset::layOutQuestion;
    startOffScreen();
    constexpr int seeds = 20;
    fmt::print("Laying out the slowest pages (median of {} seeds each)\n", seeds);
    for (const char* name : {"F3.7", "H3.8", "H3.18", "H2.2", "H2.6", "F2.3", "F2.8"}) {
        const Question& question = *questionNamed(name);
        Samples unmarked, marked;
        for (int seed = 1; seed <= seeds; ++seed) {
            Draw draw(seed);
            const Sheet sheet = setQuestionAlone(question, draw);
            const Answers answers = sheet.modelAnswers();
            const Marking marking = sheet.mark(answers);
            const QColor accent = Theme::accent(question.unit->number);
            unmarked.push_back(secondsFor([&] { layOutQuestion({&sheet, accent}, Theme::page.size()); }));
            marked.push_back(secondsFor([&] {
                layOutQuestion({&sheet, accent, &marking, &answers}, Theme::page.size());
            }));
        }
        printFigure(fmt::format("{}, unmarked", name), 1000 * median(unmarked), "ms");
        printFigure(fmt::format("{}, marked right", name), 1000 * median(marked), "ms");
    }
}
