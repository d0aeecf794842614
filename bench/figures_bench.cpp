// The graph pages that take longest to lay out: the time to lay each out and paint it, and how much of that
// goes on cutting its grid round its labels. Needs no display.
#include <fmt/ranges.h>
#include <QImage>
#include <QPainter>

#include <map>

#include "app/application.h"
#include "measuring.h"
#include "ui/theme.h"
#include "ui/typeset/layout.h"
#include "ui/typeset/patches.h"
#include "units/questions.h"

namespace tickmark {
namespace {

using namespace typeset;

// A figure's grid as it is drawn, and the patches of paper under its labels.
struct Cut {
    std::vector<QPolygonF> grid;
    std::vector<QRectF> patches;
};

Cut cutOf(const Drawing& figure) {
    Cut cut;
    for (const Shape& shape : figure.shapes) {
        const QColor colour = shape.pen.color();
        if (shape.pen.style() == Qt::NoPen || (colour != Theme::grid() && colour != Theme::fineGrid()))
            continue;
        for (const QPolygonF& line : shape.path.toSubpathPolygons()) cut.grid.push_back(line);
    }
    for (const Glyphs& label : figure.glyphs) cut.patches.push_back(patchRound(label.inkBounds()));
    return cut;
}

struct Times {
    Samples layOut, figures, cut, paint;
};

void measure(const Question& question, int seed, Times& times) {
    Draw draw(seed);
    const Sheet sheet = setQuestionAlone(question, draw);
    const QColor accent = Theme::accent(question.unit->number);
    const Page page{&sheet, accent};
    Drawing laidOut;
    times.layOut.push_back(secondsFor([&] { laidOut = layOutQuestion(page, Theme::page.size()); }));

    std::vector<Drawing> figures;
    times.figures.push_back(secondsFor([&] {
        for (const Figure& figure : sheet.embeddedFigures()) figures.push_back(layOutFigure(page, figure));
    }));
    // The grid as drawn is cut again round the same patches, which takes as long as cutting it whole. It
    // takes so little time that it is timed over several rounds.
    constexpr int rounds = 10;
    std::vector<Cut> cuts;
    for (const Drawing& figure : figures) cuts.push_back(cutOf(figure));
    std::size_t pieces = 0;
    times.cut.push_back(secondsFor([&] {
                            for (int round = 0; round < rounds; ++round) {
                                for (const Cut& cut : cuts) {
                                    for (const QPolygonF& line : cut.grid)
                                        pieces += partsOutside(line, cut.patches).size();
                                }
                            }
                        }) /
                        rounds);
    if (pieces == 0) throw std::logic_error(questionName(question) + " has no grid to cut");

    QImage image(Theme::page.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Theme::paper);
    times.paint.push_back(secondsFor([&] {
        QPainter painter(&image);
        laidOut.paint(painter);
    }));
}

}  // namespace
}  // namespace tickmark

int main() {
    using namespace tickmark;
    startOffScreen();
    constexpr int seeds = 20;
    const std::vector<std::string> names{"F3.7", "H3.8", "H3.18"};

    std::map<std::string, Times> times;
    for (int seed = 1; seed <= seeds; ++seed) {
        for (const std::string& name : names) measure(*questionNamed(name), seed, times[name]);
    }
    const auto total = [](const Times& own) { return median(own.layOut) + median(own.paint); };
    const auto& [slowest, own] =
        *std::ranges::max_element(times, {}, [&](const auto& entry) { return total(entry.second); });
    double share = 0;
    for (const auto& [name, each] : times) share = std::max(share, median(each.cut) / median(each.figures));

    fmt::print("Graph pages, {} (median of {} seeds each)\n", fmt::join(names, ", "), seeds);
    printFigure("laying out the slowest, " + slowest, 1000 * median(own.layOut), "ms");
    printFigure("laying out its figures alone", 1000 * median(own.figures), "ms");
    printFigure("cutting their grids round their labels", 1e6 * median(own.cut), "µs");
    printFigure("painting it", 1000 * median(own.paint), "ms");
    printRatio("the cut against laying out the figures, at most", share, "0.1 or less", share <= 0.1);
    printRatio("laying out and painting the slowest against a frame", total(own) * 60, "1 or less",
               total(own) * 60 <= 1);
}
