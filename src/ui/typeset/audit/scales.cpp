#include "ui/typeset/audit/scales.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <set>

#include "ui/typeset/audit/drawn_edges.h"

namespace tickmark::typeset {

qreal centimetresIn(const QString& text) {
    static const QRegularExpression length(R"(^\s*(\d+(?:\.\d+)?)\s*(mm|cm|m|km)\s*$)");
    const QRegularExpressionMatch match = length.match(text);
    if (!match.hasMatch()) return 0;
    const QString unit = match.captured(2);
    const qreal inCm = unit == "mm" ? 0.1 : unit == "cm" ? 1 : unit == "m" ? 100 : 100000;
    return match.captured(1).toDouble() * inCm;
}

std::optional<DrawnLength> lengthGiven(const Label& label, qreal pixels) {
    const QString text = QString::fromStdString(plainText(label.text));
    if (const qreal centimetres = centimetresIn(text); centimetres > 0)
        return DrawnLength{text, pixels, centimetres};
    if (label.standsFor > 0) return DrawnLength{text, pixels, label.standsFor, true};
    return std::nullopt;
}

namespace {

// Closer than this, two lengths look to a student to be drawn to one scale.
constexpr qreal leeway = 0.05;

qreal pixelsPerCm(const DrawnLength& length) {
    return length.pixels / length.centimetres;
}

MeasuredFigure measured(const Figure& figure) {
    MeasuredFigure result{QString::fromStdString(figure.description).left(40), !figure.isDrawnAccurately()};
    // Stretched to one scale across and another upwards, a graph has its lengths read off its axes.
    if (figure.sizing == Figure::Sizing::Stretch) return result;
    // Each length as its line is drawn, an edge that runs back into the page too, whatever the label says
    // that it measures; where no line runs through the label, as by a curve, as long as it says.
    const double pixels = figure.pixelsPerUnitSoFar();
    for (const Label& label : figure.labels) {
        const qreal drawn = drawnPixels(figure, label).value_or(label.measures * pixels);
        if (auto length = lengthGiven(label, drawn)) result.lengths.push_back(*length);
    }
    return result;
}

// Of two lengths, the longer drawn shorter, or equal ones drawn unequal, which even a figure not drawn
// accurately may not do.
std::optional<QString> outOfOrder(const DrawnLength& one, const DrawnLength& other) {
    if (one.pixels <= 0 || other.pixels <= 0) return std::nullopt;
    const qreal given = one.centimetres / other.centimetres;
    const qreal drawn = one.pixels / other.pixels;
    if (std::abs(given - 1) < 1e-9) {
        if (std::abs(drawn - 1) <= leeway) return std::nullopt;
        return QString("\"%1\" and \"%2\" are equal, but drawn %3 and %4 px long")
            .arg(one.text, other.text)
            .arg(one.pixels, 0, 'f', 1)
            .arg(other.pixels, 0, 'f', 1);
    }
    const auto& [shorter, longer] = given < 1 ? std::pair(&one, &other) : std::pair(&other, &one);
    if (shorter->pixels <= longer->pixels) return std::nullopt;
    return QString("\"%1\" is longer than \"%2\", but drawn %3 px long to its %4")
        .arg(longer->text, shorter->text)
        .arg(longer->pixels, 0, 'f', 1)
        .arg(shorter->pixels, 0, 'f', 1);
}

// As on a printed paper, a line over the figures may say it of them all.
bool saysItOfAll(const Band& band) {
    return std::ranges::any_of(band.columns, [](const Column& column) {
        return std::ranges::any_of(column.blocks, [](const Block& block) {
            const auto* paragraph = std::get_if<Paragraph>(&block);
            return paragraph && QString::fromStdString(paragraph->text.source)
                                    .contains("not drawn accurately", Qt::CaseInsensitive);
        });
    });
}

// Figures that a student sees together, and whether a line among them says that they are not drawn
// accurately. A film is seen as its last picture, where everything that it draws stands.
struct Row {
    std::vector<Figure> figures;
    bool saidOfAll = false;
};

// Those of each band, side by side, in its columns or one under another, or all of the sheet's where it is
// seen whole, with the pictures offered as answers; and each figure elsewhere on its own.
std::vector<Row> rowsOf(const Sheet& sheet, Seen seen) {
    std::vector<Row> rows;
    std::set<const Figure*> inRows;
    for (const Band& band : sheet.bands()) {
        if (rows.empty() || seen == Seen::CardByCard) rows.emplace_back();
        rows.back().saidOfAll |= saysItOfAll(band);
        for (const Column& column : band.columns) {
            for (const Block& block : column.blocks) {
                const auto* spread = std::get_if<Spread>(&block);
                if (!spread) continue;
                for (const Markup& item : spread->items) {
                    if (const Figure* figure = sheet.embeddedFigure(item)) {
                        rows.back().figures.push_back(*figure);
                        inRows.insert(figure);
                    } else if (const Animation* film = sheet.embeddedAnimation(item)) {
                        rows.back().figures.push_back(film->frame(1));
                    }
                }
            }
        }
    }
    const bool saidOfPage = seen == Seen::WholePage && !rows.empty() && rows.front().saidOfAll;
    for (const Part& part : sheet.parts()) {
        Row offered{{}, saidOfPage};
        for (const Option& option : part.offered()) {
            if (option.picture) offered.figures.push_back(*option.picture);
        }
        if (offered.figures.empty()) continue;
        if (seen == Seen::WholePage && !rows.empty())
            rows.front().figures.insert(rows.front().figures.end(), offered.figures.begin(),
                                        offered.figures.end());
        else
            rows.push_back(std::move(offered));
    }
    for (const Figure& figure : sheet.embeddedFigures()) {
        if (!inRows.contains(&figure)) rows.push_back({{figure}, saidOfPage});
    }
    return rows;
}

}  // namespace

QStringList scaleFaults(const std::vector<std::vector<MeasuredFigure>>& rows) {
    QStringList faults;
    for (const std::vector<MeasuredFigure>& row : rows) {
        const DrawnLength* first = nullptr;
        for (const MeasuredFigure& figure : row) {
            for (auto length = figure.lengths.begin(); length != figure.lengths.end(); ++length) {
                for (auto other = std::next(length); other != figure.lengths.end(); ++other) {
                    if (other->inLetters != length->inLetters) continue;
                    if (const auto fault = outOfOrder(*length, *other))
                        faults << *fault + " in " + figure.name;
                }
            }
            for (const DrawnLength& length : figure.lengths) {
                if (length.pixels <= 0) {
                    faults << QString("\"%1\" in %2 measures no line").arg(length.text, figure.name);
                    continue;
                }
                if (figure.saysNotDrawnAccurately || length.inLetters) continue;
                if (!first) {
                    first = &length;
                    continue;
                }
                const qreal ratio = pixelsPerCm(length) / pixelsPerCm(*first);
                if (std::abs(ratio - 1) > leeway)
                    faults << QString(
                                  "\"%1\" is drawn at %2 px a centimetre and \"%3\" at %4, with no \"Not "
                                  "drawn accurately\"")
                                  .arg(first->text)
                                  .arg(pixelsPerCm(*first), 0, 'f', 1)
                                  .arg(length.text)
                                  .arg(pixelsPerCm(length), 0, 'f', 1);
            }
        }
    }
    return faults;
}

QStringList scaleFaults(const Sheet& sheet, Seen seen) {
    std::vector<std::vector<MeasuredFigure>> rows;
    for (const auto& [row, saidOfAll] : rowsOf(sheet, seen)) {
        std::vector<MeasuredFigure>& figures = rows.emplace_back();
        for (const Figure& figure : row) {
            figures.push_back(measured(figure));
            figures.back().saysNotDrawnAccurately |= saidOfAll;
        }
    }
    return scaleFaults(rows);
}

}  // namespace tickmark::typeset
