#include <QRegularExpression>
#include <algorithm>

#include "ui/theme.h"
#include "ui/typeset/setters.h"

namespace tickmark::typeset {
namespace {

using Look = Table::Look;

class TableSetter {
public:
    TableSetter(const Table& table, const Context& context) : table_(table), context_(context) {
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            std::vector<Drawing>& cells = cells_.emplace_back();
            for (std::size_t column = 0; column < table.rows[row].size(); ++column)
                cells.push_back(setCell(row, column));
            columns_ = std::max(columns_, cells.size());
        }
        // Last columns that hold only ticks stand outside the lines.
        ruledColumns_ = columns_;
        while (ruledColumns_ > 1 && holdsOnlyTicks(ruledColumns_ - 1)) --ruledColumns_;
    }

    // Takes on the widths of another table's columns where they are wider, so that the two line up.
    void widenTo(const TableSetter& other) {
        if (other.columns_ != columns_ || other.ruledColumns_ != ruledColumns_) return;
        const std::vector<Extent> theirs = other.extents();
        least_.resize(columns_);
        for (std::size_t column = 0; column < columns_; ++column) {
            least_[column].before = std::max(least_[column].before, theirs[column].before);
            least_[column].after = std::max(least_[column].after, theirs[column].after);
        }
    }

    Drawing set(qreal width) {
        measureColumns(isRuled());
        if (lefts_.back() > width) measureColumns(false);

        Drawing contents;
        for (std::vector<Drawing>& cells : cells_) placeRow(cells, contents);
        Drawing result{lefts_.back(), 0, tops_.back()};
        if (isRuled()) rule(result);
        if (table_.look == Look::StemAndLeaves) {
            result.shapes.push_back(stroke({{lefts_[1], 0}, {lefts_[1], tops_.back()}}, Theme::ink, 1.6));
        }
        result.place(std::move(contents), {});
        result.reserve = lefts_.back() - lefts_[ruledColumns_];
        return result;
    }

private:
    bool isRuled() const { return headsColumns() || headsRows(); }
    bool headsColumns() const { return table_.look == Look::Headed || table_.look == Look::TwoWay; }
    bool headsRows() const { return table_.look == Look::SideHeaded || table_.look == Look::TwoWay; }

    bool holdsOnlyTicks(std::size_t column) const {
        return std::ranges::all_of(table_.rows, [column](const std::vector<Markup>& row) {
            return column >= row.size() || row[column].empty() || row[column].source.starts_with("[#");
        });
    }

    static bool holdsBox(const Markup& cell) { return cell.source.find('[') != std::string::npos; }

    // Whether a row is called by its first cell: where that cell is a heading, or where it tells the row from
    // the others. A row alone under headings along the top is called nothing: its first cell is a value.
    bool namesRows() const { return table_.look != Look::Headed || table_.rows.size() > 2; }

    // Whether the first column only counts the rows, 1, 2, 3, under a heading such as "Row". A count tells a
    // reader less of a row than its item, the next cell, does.
    bool countsRows() const {
        if (table_.look != Look::Headed || table_.rows.size() < 3) return false;
        for (std::size_t row = 1; row < table_.rows.size(); ++row) {
            const std::vector<Markup>& cells = table_.rows[row];
            const bool counted = cells.size() > 1 && cells[0].source == std::to_string(row);
            if (!counted || cells[1].empty() || holdsBox(cells[1])) return false;
        }
        return true;
    }

    // Whether the rows are called by the values of a letter that heads the first column, as "x is 3" is: a
    // value alone, "3, y: 12", would not say what it is of.
    bool namesRowsByValue() const {
        if (!headsColumns() || !namesRows() || countsRows()) return false;
        const std::string& corner = table_.rows[0][0].source;
        return corner.size() > 2 && corner.front() == '$' && corner.back() == '$' &&
               corner.find('$', 1) == corner.size() - 1;
    }

    // What a cell's row is called: its first cell, or, where that is the cell or a box, the next cell under
    // its heading ("y is 42"), as two tables side by side have rows of the same number. Where the first cell
    // counts the rows, the row is called by its item ("Pepper, Frequency"), and the item by its count
    // ("Row 3, Pizza: Pepper").
    QString rowHeading(std::size_t row, std::size_t column) const {
        const std::vector<Markup>& cells = table_.rows[row];
        if (column > 1 && countsRows()) return spoken(cells[1]);
        if (column == 1 && countsRows()) return columnName(0) + " " + spoken(cells[0]);
        if (column > 0 && !holdsBox(cells[0]))
            return namesRowsByValue() ? columnName(0) + " is " + spoken(cells[0]) : spoken(cells[0]);
        if (column != 1 && isNamedByNext(row)) return columnName(1) + " is " + spoken(cells[1]);
        // Counted among the rows of values, as a reader hears them: the headings are said only with those.
        return QString("Row %1").arg(headsColumns() && row > 0 ? row : row + 1);
    }

    // Whether a row whose first cell cannot call it is called by the value beside it.
    bool isNamedByNext(std::size_t row) const {
        const std::vector<Markup>& cells = table_.rows[row];
        return headsColumns() && row > 0 && cells.size() > 1 && !holdsBox(cells[1]) && !cells[1].empty() &&
               table_.rows[0].size() > 1;
    }

    // Whether a cell below the headings says something, and so says its headings with it.
    bool speaks(std::size_t row, std::size_t column) const {
        if (row == 0 || row >= table_.rows.size() || column >= table_.rows[row].size()) return false;
        const Markup& cell = table_.rows[row][column];
        return !cell.empty() && !cell.source.starts_with("[#");
    }

    // A heading that the cells it heads all begin with, which said on its own as well would be heard twice: a
    // column's heading, the first cell that names a row, and the top of a column that only counts the rows.
    bool isSaidByItsCells(std::size_t row, std::size_t column) const {
        if (!isRuled() || holdsBox(table_.rows[row][column])) return false;
        const auto anyBelow = [&](std::size_t under) {
            for (std::size_t below = 1; below < table_.rows.size(); ++below) {
                if (speaks(below, under)) return true;
            }
            return false;
        };
        const auto anyAcross = [&](std::size_t across) {
            for (std::size_t beside = 1; beside < table_.rows[across].size(); ++beside) {
                if (speaks(across, beside)) return true;
            }
            return false;
        };
        const bool headsRowOfColumns = headsColumns() || table_.look == Look::SideHeaded;
        if (row == 0 && headsRowOfColumns) {
            if (column > 0 || !namesRows()) return anyBelow(column);
            // "Row 2, Pizza: Ham", "y when x is 1" and "x is 3, y" say the top of the first column.
            if (countsRows() || namesRowsByValue() || table_.look == Look::SideHeaded) return anyBelow(1);
            return false;
        }
        // The value that calls a row of boxes is said by those boxes, before them, and not again alone.
        const bool callsBoxes = column == 1 && holdsBox(table_.rows[row][0]) && isNamedByNext(row);
        if (row > 0 && namesRows() && callsBoxes) return true;
        return row > 0 && column == 0 && namesRows() && (countsRows() || anyAcross(row));
    }

    // A cell's headings as they are said: a table of values with its headings down the left gives a value
    // "when x is 1", as its top row holds the values that the others follow from.
    QString headingsOf(std::size_t row, std::size_t column) const {
        QStringList headings;
        if (namesRows()) headings << rowHeading(row, column);
        if (row > 0 && column < table_.rows[0].size() && isRuled()) headings << columnName(column);
        const bool isValue = table_.look == Look::SideHeaded && column > 0 && headings.size() == 2;
        if (isValue) return headings[0] + " when " + spoken(table_.rows[0][0]) + " is " + headings[1];
        return headings.join(", ");
    }

    Drawing setCell(std::size_t row, std::size_t column) const {
        const Markup& text = table_.rows[row][column];
        const bool isHeading = (row == 0 && headsColumns()) || (column == 0 && headsRows());
        const QString headings = headingsOf(row, column);

        const Context context = context_.inCell(headings);
        Drawing cell = setText(text, isHeading ? context.inBold().atSize(15) : context, unlimited,
                               isRuled() ? Align::Centre : Align::Left);
        // A given number is read with its row and column, as its boxes are.
        const bool isHeaded = isRuled() && !isHeading && row > 0 && (column > 0 || !namesRows());
        const QString words = spoken(text);
        const QString heading = isHeaded ? headings + ": " : QString();
        if (cell.controls.empty() && !words.isEmpty() && !isSaidByItsCells(row, column))
            cell.describe(Control::Kind::Reading, heading + words);
        // A picture in a cell, as a pictogram's key is, is read in its place among the cell's words.
        if (cell.controls.size() == 1 && cell.controls.front().kind == Control::Kind::Picture) {
            Control& picture = cell.controls.front();
            picture.description = heading + withPictureSaid(text, picture.description);
        }
        return cell;
    }

    // A heading that holds a picture, as a pictogram's key, is known by its first line.
    QString columnName(std::size_t column) const {
        const std::string& heading = table_.rows[0][column].source;
        return spoken(heading.find("[@") == std::string::npos ? heading
                                                              : heading.substr(0, heading.find('\n')));
    }

    static QString withPictureSaid(const Markup& text, const QString& picture) {
        static const QRegularExpression embedded(R"(\[@\d+\])");
        constexpr auto mark = "\u2063";  // survives the spoken form, and is said by nothing
        QString words =
            spoken(Markup(QString::fromStdString(text.source).replace(embedded, mark).toStdString()));
        return words.contains(mark) ? words.replace(mark, picture).simplified() : picture;
    }

    // How far each column's contents reach to the left and the right of its centre.
    struct Extent {
        qreal before = 0;
        qreal after = 0;
    };
    std::vector<Extent> extents() const {
        std::vector<Extent> result(columns_);
        for (std::size_t column = 0; column < columns_; ++column) {
            if (column < least_.size()) result[column] = least_[column];
            for (const std::vector<Drawing>& cells : cells_) {
                if (column >= cells.size()) continue;
                const Drawing& cell = cells[column];
                result[column].before = std::max(result[column].before, (cell.width - cell.reserve) / 2);
                result[column].after = std::max(result[column].after, (cell.width + cell.reserve) / 2);
            }
        }
        return result;
    }

    // Balancing keeps as much room on a box's left as marking needs on its right, so that it looks centred.
    void measureColumns(bool balanced) {
        lefts_ = {0};
        centres_.clear();
        const std::vector<Extent> reach = extents();
        for (std::size_t column = 0; column < columns_; ++column) {
            auto [before, after] = reach[column];
            const bool outside = column >= ruledColumns_;
            if (balanced && !outside) before = after;
            const qreal padding = outside ? 1 : !isRuled() ? 6 : after > before || !balanced ? 8 : 14;
            centres_.push_back(lefts_.back() + padding + before);
            lefts_.push_back(lefts_.back() + std::ceil(before + after + 2 * padding));
        }
    }

    void placeRow(std::vector<Drawing>& cells, Drawing& contents) {
        qreal height = isRuled() ? context_.size + 8 : 0;
        for (const Drawing& cell : cells)
            height = std::max(height, 2 * std::max(cell.ascent - rise(cell), cell.descent + rise(cell)));
        height = std::ceil(height + 2 * context_.spacing.rowPadding);

        for (std::size_t column = 0; column < cells.size(); ++column) {
            Drawing& cell = cells[column];
            const qreal x = centres_[column] - (cell.width - cell.reserve) / 2;
            const qreal baseline = tops_.back() + height / 2 + rise(cell);
            contents.place(std::move(cell), {x, baseline});
        }
        tops_.push_back(tops_.back() + height);
    }

    // How far the middle of a cell's lines lies above its first baseline.
    qreal rise(const Drawing& cell) const { return context_.axis() - cell.lastBaseline / 2; }

    void rule(Drawing& result) const {
        const QRectF frame(0, 0, lefts_[ruledColumns_], tops_.back());
        Shape outline = roundedPatch(frame, 6, Theme::paper);
        result.shapes.push_back(outline);
        const auto shade = [&](const QRectF& strip) {
            const Shape band = roundedPatch(strip, 0, Theme::tint(context_.page->accent, 0.09F));
            result.shapes.push_back({band.path.intersected(outline.path), Qt::NoPen, band.brush});
        };
        if (headsColumns()) shade({0, 0, frame.width(), tops_[1]});
        if (headsRows()) shade({0, 0, lefts_[1], frame.height()});

        const QColor line = Theme::tint(Theme::outline, 0.55F);
        for (std::size_t row = 1; row + 1 < tops_.size(); ++row) {
            result.shapes.push_back(stroke({{0, tops_[row]}, {frame.width(), tops_[row]}}, line, 1));
        }
        for (std::size_t column = 1; column < ruledColumns_; ++column) {
            result.shapes.push_back(stroke({{lefts_[column], 0}, {lefts_[column], frame.height()}}, line, 1));
        }
        result.shapes.push_back({outline.path, strokePen(Theme::outline, 1)});
    }

    const Table& table_;
    const Context& context_;
    std::vector<std::vector<Drawing>> cells_;
    std::size_t columns_ = 0;
    std::size_t ruledColumns_ = 0;
    std::vector<qreal> lefts_;
    std::vector<qreal> centres_;
    std::vector<qreal> tops_{0};
    std::vector<Extent> least_;
};

}  // namespace

Drawing setTable(const Table& table, const Context& context, qreal width,
                 const std::vector<const Table*>& alike) {
    TableSetter setter(table, context);
    for (const Table* other : alike) {
        if (other != &table) setter.widenTo(TableSetter(*other, context));
    }
    return setter.set(width);
}

}  // namespace tickmark::typeset
