#include "ui/typeset/layout.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ranges>
#include <tuple>

#include "ui/theme.h"
#include "ui/typeset/reading_order.h"
#include "ui/typeset/setters.h"

namespace tickmark::typeset {
namespace {

// Roomiest first.
constexpr std::array<Spacing, 8> spacings{{{17, 34, 36, 12},
                                           {17, 34, 36, 6},
                                           {17, 24, 34, 6},
                                           {17, 17, 32, 6},
                                           {16, 14, 30, 5},
                                           {16, 10, 30, 3.5},
                                           {15, 8, 28, 2.8},
                                           {15, 5, 26, 2.5}}};
constexpr Spacing notesSpacing{16, 11, 30, 4};
constexpr qreal gutter = 28;

bool isHeading(const Block& block) {
    const Paragraph* paragraph = std::get_if<Paragraph>(&block);
    return paragraph && paragraph->look == Paragraph::Look::Heading;
}

bool holdsOnlyTasks(const Band& band) {
    return std::ranges::all_of(band.columns, [](const Column& column) {
        return std::ranges::all_of(column.blocks,
                                   [](const Block& block) { return std::holds_alternative<Task>(block); });
    });
}

// The same lines, in the same order, shared as evenly as they go between the columns, the first the fullest.
void shareOut(Band& band) {
    std::vector<Block> lines;
    for (Column& column : band.columns) std::ranges::move(column.blocks, std::back_inserter(lines));
    const std::size_t count = band.columns.size();
    auto next = lines.begin();
    for (std::size_t index = 0; index < count; ++index) {
        const auto share = static_cast<long>(lines.size() / count + (index < lines.size() % count ? 1 : 0));
        band.columns[index].blocks.assign(std::make_move_iterator(next),
                                          std::make_move_iterator(next + share));
        next += share;
    }
}

void addUnlessEmpty(std::vector<Band>& bands, Band band) {
    std::erase_if(band.columns, [](const Column& column) { return column.blocks.empty(); });
    if (!band.columns.empty()) bands.push_back(std::move(band));
}

// The column whose last heading heads lines that run on into the next column.
std::optional<std::size_t> columnRunningOn(const Band& band) {
    for (std::size_t index = 0; index + 1 < band.columns.size(); ++index) {
        const std::vector<Block>& onward = band.columns[index + 1].blocks;
        if (std::ranges::any_of(band.columns[index].blocks, isHeading) && !onward.empty() &&
            !isHeading(onward.front()))
            return index;
    }
    return std::nullopt;
}

// A heading heads every line down to the next heading. Where those lines run on into the next column, the
// heading is set across the columns, above them all, and lines with nothing else among them are shared out.
std::vector<Band> withHeadingsAbove(const std::vector<Band>& bands) {
    std::vector<Band> result;
    for (Band band : bands) {
        std::optional<std::size_t> split;
        while (band.card == Band::Card::None && (split = columnRunningOn(band))) {
            const auto first = band.columns.begin() + static_cast<long>(*split);
            const std::vector<Block>& blocks = first->blocks;
            const auto heading = std::find_if(blocks.rbegin(), blocks.rend(), isHeading).base() - 1;

            Band before{std::vector<Column>(band.columns.begin(), first + 1)};
            before.columns.back().blocks.assign(blocks.begin(), heading);
            Band headed{std::vector<Column>(first, band.columns.end())};
            headed.columns.front().blocks.assign(heading + 1, blocks.end());
            addUnlessEmpty(result, std::move(before));
            result.push_back({{Column{1, {*heading}}}});
            if (holdsOnlyTasks(headed)) shareOut(headed);
            band = std::move(headed);
        }
        addUnlessEmpty(result, std::move(band));
    }
    return result;
}

// Lettered lines in columns side by side, with nothing else among them, read across as much as down, as (a)
// beside (c) above (b) beside (d). Set in one column, they read only down.
bool isGrid(const Band& band) {
    return band.card == Band::Card::None && band.columns.size() > 1 && holdsOnlyTasks(band) &&
           std::ranges::any_of(band.columns, [](const Column& column) { return column.blocks.size() > 1; });
}

std::vector<Band> withGridsInOneColumn(std::vector<Band> bands) {
    for (Band& band : bands) {
        if (!isGrid(band)) continue;
        Column joined;
        for (Column& column : band.columns)
            std::ranges::move(column.blocks, std::back_inserter(joined.blocks));
        band.columns = {std::move(joined)};
    }
    return bands;
}

class PageSetter {
public:
    PageSetter(const Page& page, Spacing spacing, PageMemo& memo, bool gridsInOneColumn = false)
        : context_{.page = &page,
                   .spacing = spacing,
                   .size = spacing.fontSize,
                   .colour = Theme::ink,
                   .memo = &memo},
          bands_(gridsInOneColumn ? withGridsInOneColumn(withHeadingsAbove(page.sheet->bands()))
                                  : withHeadingsAbove(page.sheet->bands())) {
        struct Placed {
            const Block* block;
            std::size_t band;
            std::size_t column;
        };
        std::vector<Placed> blocks;
        long tasks = 0;
        for (std::size_t band = 0; band < bands_.size(); ++band) {
            for (std::size_t column = 0; column < bands_[band].columns.size(); ++column) {
                for (const Block& block : bands_[band].columns[column].blocks) {
                    blocks.push_back({&block, band, column});
                    tasks += std::holds_alternative<Task>(block) ? 1 : 0;
                }
            }
        }
        // Lettered only if there are several. The boxes in a table or a figure take the letter of the line
        // that asks for it to be filled in, so that they too can say whose they are. Where such lines stand
        // side by side, each over a column of the band below, each column's boxes take the letter above them.
        partLetters_.resize(page.sheet->parts().size());
        QString instruction;
        std::map<std::pair<std::size_t, std::size_t>, QString> instructionsAt;
        for (const auto& [block, band, column] : blocks) {
            if (const Task* task = std::get_if<Task>(block); task && tasks > 1) {
                taskLetters_.push_back(
                    QString("(%1)").arg(QChar('a' + static_cast<int>(taskLetters_.size()))));
                if (task->part >= 0) partLetters_.at(task->part) = taskLetters_.back();
                instruction = task->part < 0 ? taskLetters_.back() : QString();
                if (!instruction.isEmpty()) instructionsAt[{band, column}] = instruction;
            } else if (!instruction.isEmpty()) {
                const auto above = instructionsAt.find({band - 1, column});
                const bool isUnderItsOwn = band > 0 && bands_[band - 1].columns.size() > 1 &&
                                           bands_[band - 1].columns.size() == bands_[band].columns.size() &&
                                           above != instructionsAt.end();
                letterBoxesIn(*block, isUnderItsOwn ? above->second : instruction);
            }
        }
        context_.letters = &partLetters_;
    }
    PageSetter(const PageSetter&) = delete;

    // A page taller than the tallest that fits is set no further once it is set for the last time: what
    // follows would only make it taller.
    Drawing set(qreal width, qreal tallest = unlimited) {
        // Once to learn where the answers could stand, and again to stand them in shared columns, where any
        // answer stands beside its prompt.
        TabPlan tabs;
        context_.tabPlan = &tabs;
        Drawing result = setBands(width, unlimited);
        if (std::ranges::any_of(tabs.spans, [](const auto& span) { return span.has_value(); })) {
            tabs.share();
            result = setBands(width, tallest);
        }
        context_.tabPlan = nullptr;
        readAfterTheirQuestions(result.controls, *context_.page->sheet);
        return result;
    }

    bool hasNarrowColumn() const { return hasNarrowColumn_; }

private:
    Drawing setBands(qreal width, qreal tallest) {
        lettersUsed_ = 0;
        hasNarrowColumn_ = false;
        Drawing result;
        std::map<std::size_t, std::size_t> columnsAbove;  // of a band of instructions, each over a column
        for (std::size_t index = 0; index < bands_.size(); ++index) {
            const Band& band = bands_[index];
            const bool standsApart = !band.heading.empty();
            followsWords_ = !standsApart && !result.controls.empty() && isLeadIn(result.controls.back());
            const std::size_t start = result.controls.size();
            const bool inColumns = band.card == Band::Card::None;
            lastColumns_.clear();
            result.stack(inColumns ? setBand(band, width) : setCard(band, width),
                         standsApart ? 20 : gapAbove(band));
            std::map<std::size_t, std::size_t> columns;
            if (inColumns) {
                for (const auto& [column, first] : lastColumns_) columns[column] = start + first;
            }
            if (inColumns && index > 0 && headsTheColumnsBelow(index - 1))
                readEachInstructionWithItsColumn(result.controls, columnsAbove, columns);
            columnsAbove = std::move(columns);
            if (result.height() > tallest) break;
        }
        result.move({0, result.ascent});
        return result;
    }

    // Lettered instructions side by side, one over each column of the band below, as two tables' headings
    // are: each is read with its own column, though the two bands keep their columns' tops level.
    bool headsTheColumnsBelow(std::size_t band) const {
        const Band& above = bands_[band];
        const Band& below = bands_[band + 1];
        const bool instructions = std::ranges::all_of(above.columns, [](const Column& column) {
            const Task* task =
                column.blocks.size() == 1 ? std::get_if<Task>(&column.blocks.front()) : nullptr;
            return task && task->part < 0;
        });
        return above.card == Band::Card::None && above.columns.size() > 1 && instructions &&
               below.columns.size() == above.columns.size() && taskLetters_.size() > 1;
    }

    void letterBoxesIn(const Block& block, const QString& letter) {
        if (const Table* table = std::get_if<Table>(&block)) {
            for (const std::vector<Markup>& row : table->rows) {
                for (const Markup& cell : row) letterBoxesIn(cell, letter);
            }
        }
        if (const Paragraph* paragraph = std::get_if<Paragraph>(&block))
            letterBoxesIn(paragraph->text, letter);
        if (const Spread* spread = std::get_if<Spread>(&block)) {
            for (const Markup& item : spread->items) letterBoxesIn(item, letter);
        }
    }

    // Into the figures that it shows, too.
    void letterBoxesIn(const Markup& markup, const QString& letter) {
        static const QRegularExpression embedded(R"(\[([^\]#][^\]]*)\])");
        const Sheet& sheet = *context_.page->sheet;
        for (const QRegularExpressionMatch& match :
             embedded.globalMatch(QString::fromStdString(markup.source))) {
            const std::string name = match.captured(1).toStdString();
            if (name.starts_with('@')) {
                for (const Label& label : sheet.embeddedFigures().at(std::stoul(name.substr(1))).labels)
                    letterBoxesIn(label.text, letter);
            } else if (const auto box = sheet.findBox(name);
                       box && partLetters_.at(box.part->index()).isEmpty()) {
                partLetters_.at(box.part->index()) = letter;
            }
        }
    }

    QColor colourOf(const Band& band) const {
        return band.card == Band::Card::Warning ? Theme::caution : context_.page->accent;
    }

    Drawing setCard(const Band& band, qreal width) {
        constexpr qreal padding = 16;
        left_ += padding;
        Drawing inner = setBand(band, width - 2 * padding);
        left_ -= padding;
        Drawing result{width, 0, inner.height() + 2 * padding};
        const QColor ground = band.card == Band::Card::Warning ? Theme::tint(Theme::figureYellow, 0.16F)
                                                               : Theme::tint(colourOf(band), 0.04F);
        Shape card = roundedPatch(result.bounds().adjusted(0.5, 0.5, -0.5, -0.5), 10, ground);
        card.pen = strokePen(Theme::tint(colourOf(band), 0.25F), 1);
        result.shapes.push_back(card);
        result.place(std::move(inner), {padding, padding + inner.ascent});
        return result;
    }

    Drawing setBand(const Band& band, qreal width) {
        double shares = 0;
        for (const Column& column : band.columns) shares += column.share;
        const qreal room = width - gutter * static_cast<qreal>(band.columns.size() - 1);

        // A column that asks nothing, such as a figure, is read before the questions beside it, which ask
        // about it, once the words that introduce it are read.
        struct Placed {
            Drawing down;
            QPointF at;
            std::size_t column;
        };
        std::vector<Placed> placed;
        qreal x = 0;
        for (const Column& column : band.columns) {
            const qreal columnWidth = std::floor(room * column.share / shares);
            left_ += x;
            Drawing down = setColumn(column, columnWidth);
            left_ -= x;
            if (down.width > columnWidth + 1) {
                hasNarrowColumn_ = true;
                down.faults << QString("a column is %1 too narrow").arg(down.width - columnWidth);
            }
            const qreal baseline = down.ascent;
            placed.push_back({std::move(down), QPointF(x, baseline), placed.size()});
            x += columnWidth + gutter;
        }
        // Columns stand with their tops level, but those that open with a line of words stand with those
        // lines level, as a line with a box in it is taller than one without.
        const auto opensWithWords = [&](std::size_t index) {
            const std::vector<Block>& blocks = band.columns[index].blocks;
            return !blocks.empty() && (std::holds_alternative<Task>(blocks.front()) ||
                                       std::holds_alternative<Paragraph>(blocks.front()));
        };
        qreal firstBaseline = 0;
        for (std::size_t index = 0; index < placed.size(); ++index) {
            if (opensWithWords(index)) firstBaseline = std::max(firstBaseline, placed[index].at.y());
        }
        for (std::size_t index = 0; index < placed.size(); ++index) {
            if (opensWithWords(index)) placed[index].at.setY(firstBaseline);
        }
        std::ranges::stable_partition(placed, [](const Placed& column) {
            return std::ranges::none_of(column.down.controls, [](const Control& control) {
                return !control.name.isEmpty() || control.part >= 0;
            });
        });
        Drawing across;
        std::vector<std::size_t> columnStarts;
        std::vector<std::size_t> columnsRead;
        for (auto& [down, at, column] : placed) {
            columnStarts.push_back(across.controls.size());
            columnsRead.push_back(column);
            across.place(std::move(down), at);
        }
        if (placed.size() > 1) readWordsBeforeTheirFigures(across.controls, columnStarts, followsWords_);
        Drawing result = setParagraph({band.heading, Paragraph::Look::Heading},
                                      context_.inBold().inColour(colourOf(band)), width);
        lastColumns_.clear();
        for (std::size_t index = 0; index < columnsRead.size(); ++index)
            lastColumns_[columnsRead[index]] = result.controls.size() + columnStarts[index];
        result.stack(std::move(across), context_.spacing.gap);
        return result;
    }

    // Answers line up from one heading to the next.
    std::vector<Drawing> setTasksOf(const Column& column, qreal width) {
        std::vector<std::vector<LetteredTask>> groups(1);
        for (const Block& block : column.blocks) {
            if (isHeading(block)) groups.emplace_back();
            if (const Task* task = std::get_if<Task>(&block)) {
                groups.back().push_back({task, taskLetters_.empty() ? "" : taskLetters_.at(lettersUsed_++)});
            }
        }
        std::vector<Drawing> lines;
        Context context = context_;
        context.left = left_;
        for (const auto& group : groups)
            std::ranges::move(setTasks(group, context, width), std::back_inserter(lines));
        return lines;
    }

    Drawing setColumn(const Column& column, qreal width) {
        std::vector<Drawing> lines = setTasksOf(column, width);
        auto nextLine = lines.begin();

        Drawing result;
        steps_ = 0;
        for (const Block& block : column.blocks) {
            Drawing next = std::holds_alternative<Task>(block) ? std::move(*nextLine++)
                                                               : setUntabbed(column, block, width);
            const Paragraph* paragraph = std::get_if<Paragraph>(&block);
            result.stack(std::move(next), gapAbove(paragraph ? paragraph->look : Paragraph::Look::Body));
        }
        readFiguresBeforeTheirAnswers(result.controls);
        return result;
    }

    // The lettered lines are set again once their answers share tab stops, and nothing else changes: the
    // rest is set once.
    Drawing setUntabbed(const Column& column, const Block& block, qreal width) {
        const auto key = std::tuple(&block, width, steps_);
        if (const auto found = untabbed_.find(key); found != untabbed_.end()) {
            Drawing set = std::move(found->second.first);
            steps_ = found->second.second;
            untabbed_.erase(found);
            return set;
        }
        Drawing set =
            std::holds_alternative<Table>(block)
                ? centred(setTable(std::get<Table>(block), context_, width, tablesAlike(column, block)),
                          width)
                : setBlock(block, width);
        untabbed_[key] = {set, steps_};
        return set;
    }

    // A table and those next to it above and below that have the same headings, which read as one list.
    static std::vector<const Table*> tablesAlike(const Column& column, const Block& block) {
        const auto headingsOf = [](const Table& table) {
            std::vector<std::string> headings;
            if (!table.rows.empty()) {
                for (const Markup& cell : table.rows.front()) headings.push_back(cell.source);
            }
            return headings;
        };
        const Table& table = std::get<Table>(block);
        const auto isAlike = [&](const Block& other) {
            const Table* next = std::get_if<Table>(&other);
            return next && next->look == table.look && headingsOf(*next) == headingsOf(table);
        };
        const auto at = column.blocks.begin() + (&block - column.blocks.data());
        auto first = at;
        while (first != column.blocks.begin() && isAlike(*(first - 1))) --first;
        auto last = at;
        while (last != column.blocks.end() && isAlike(*last)) ++last;
        std::vector<const Table*> result;
        for (auto next = first; next != last; ++next) result.push_back(&std::get<Table>(*next));
        return result;
    }

    qreal gapAbove(const Band& band) const {
        const std::vector<Block>& blocks = band.columns.front().blocks;
        return !blocks.empty() && isHeading(blocks.front()) ? gapAbove(Paragraph::Look::Heading)
                                                            : context_.spacing.gap;
    }

    qreal gapAbove(Paragraph::Look look) const {
        const qreal gap = context_.spacing.gap;
        return look == Paragraph::Look::Hint      ? std::min(8.0, gap)
               : look == Paragraph::Look::Heading ? gap + 6
                                                  : gap;
    }

    Drawing setBlock(const Block& block, qreal width) {
        if (const Spread* spread = std::get_if<Spread>(&block)) return setSpread(*spread, width);
        if (const Key* key = std::get_if<Key>(&block)) return centred(setKey(*key, width), width);
        const auto& paragraph = std::get<Paragraph>(block);
        switch (paragraph.look) {
            case Paragraph::Look::Hint:
                return setParagraph(paragraph, context_.inColour(Theme::muted).atSize(15), width);
            case Paragraph::Look::Centred:
                return centred(setParagraph(paragraph, context_.atSize(context_.size + 1), width), width);
            case Paragraph::Look::Heading: return setParagraph(paragraph, context_.inBold(), width);
            case Paragraph::Look::Step: return hanging(QString("%1.").arg(++steps_), paragraph, width);
            case Paragraph::Look::Bullet: return hanging("•", paragraph, width);
            case Paragraph::Look::Working: return hanging("", paragraph, width);
            case Paragraph::Look::Body: break;
        }
        return setParagraph(paragraph, context_, width);
    }

    // A number before it, as a step's, is read with it.
    static Drawing setParagraph(const Paragraph& paragraph, const Context& context, qreal width,
                                const QString& number = {}) {
        const bool isCentred = paragraph.look == Paragraph::Look::Centred;
        const QString words = (number + " " + spokenSentence(paragraph.text)).trimmed();
        Drawing result =
            setText(paragraph.text, context.about(words), width, isCentred ? Align::Centre : Align::Left);
        const bool isHeading = paragraph.look == Paragraph::Look::Heading;
        // One that holds a box is said by the box, whose name carries the words beside it.
        if (std::ranges::none_of(*parsed(paragraph.text, context), &Node::holdsBox))
            result.describe(isHeading ? Control::Kind::Heading : Control::Kind::Reading, words);
        return result;
    }

    Drawing hanging(const QString& marker, const Paragraph& paragraph, qreal width) const {
        constexpr qreal margin = 24;
        Drawing result = setGlyphs(marker, Face::Bold, context_.size, context_.page->accent);
        const QString number = paragraph.look == Paragraph::Look::Step ? marker : QString();
        result.place(setParagraph(paragraph, context_, width - margin, number), {margin, 0});
        return result;
    }

    // Side by side on one line. Figures that all have titles stand with their titles on one line, as those
    // that all have captions do with their captions; other things stand on their middles.
    Drawing setSpread(const Spread& spread, qreal width) const {
        std::vector<Drawing> items;
        std::vector<std::optional<qreal>> titles, captions;
        qreal spare = width;
        for (const Markup& item : spread.items) {
            spare -= items.emplace_back(setText(item, context_)).width;
            const Figure* figure = context_.page->sheet->embeddedFigure(item);
            titles.push_back(figure ? titleLine(items.back()) : std::nullopt);
            captions.push_back(figure ? captionLine(items.back(), *figure) : std::nullopt);
        }
        const auto all = [](const std::vector<std::optional<qreal>>& lines) {
            return std::ranges::all_of(lines, [](const auto& line) { return line.has_value(); });
        };
        const std::vector<std::optional<qreal>>* standOn = all(titles)     ? &titles
                                                           : all(captions) ? &captions
                                                                           : nullptr;
        for (std::size_t index = 0; standOn && index < items.size(); ++index) {
            const qreal line = *(*standOn)[index];
            items[index].move({0, -line});
            for (auto* lines : {&titles, &captions}) {
                if ((*lines)[index]) *(*lines)[index] -= line;
            }
        }
        QStringList faults;
        if (context_.page->audited) {
            for (const auto& [lines, what] :
                 {std::pair(&titles, "titles"), std::pair(&captions, "captions")}) {
                if (!all(*lines) || items.size() < 2) continue;
                const auto [lowest, highest] =
                    std::ranges::minmax(*lines, {}, [](const auto& line) { return *line; });
                if (*highest - *lowest > 0.5)
                    faults << QString("the %1 of a row of figures stand %2 px apart")
                                  .arg(what)
                                  .arg(*highest - *lowest);
            }
        }
        const auto count = static_cast<qreal>(items.size());
        const qreal gap = std::max(12.0, spare / (count + 0.5));
        Drawing result = centred(setFlowing(std::move(items), unlimited, std::floor(gap), 0), width);
        result.faults += faults;
        return result;
    }

    // The baseline of a figure's title, its first bold label, or of its caption.
    static std::optional<qreal> titleLine(const Drawing& figure) {
        const auto title =
            std::ranges::find_if(figure.glyphs, [](const Glyphs& run) { return run.font.bold(); });
        return title == figure.glyphs.end() ? std::nullopt : std::optional(title->at.y());
    }
    static std::optional<qreal> captionLine(const Drawing& figure, const Figure& source) {
        if (source.caption.empty()) return std::nullopt;
        // Set a word at a time, and last of all.
        const QString caption = QString::fromStdString(plainText(source.caption)).section(' ', 0, 0);
        const auto run = std::ranges::find(figure.glyphs | std::views::reverse, caption, &Glyphs::text);
        return run == figure.glyphs.rend() ? std::nullopt : std::optional(run->at.y());
    }

    // Entries packed at a fixed gap in a rounded box, which hugs them.
    Drawing setKey(const Key& key, qreal width) const {
        constexpr qreal across = 16, down = 9, entryGap = 30;
        std::vector<Drawing> items;
        QStringList words;
        if (!key.title.empty()) {
            items.push_back(setText(key.title, context_.inBold()));
            words << spoken(key.title);
        }
        for (const Markup& entry : key.entries) {
            items.push_back(setText(entry, context_));
            words << spoken(entry);
        }
        Drawing inner = setFlowing(std::move(items), width - 2 * across, entryGap, context_.spacing.gap / 2);
        Drawing result{inner.width + 2 * across, inner.ascent + down, inner.descent + down};
        Shape box = roundedPatch(result.bounds().adjusted(0.5, 0.5, -0.5, -0.5), 8,
                                 Theme::tint(context_.page->accent, 0.05F));
        box.pen = strokePen(Theme::tint(context_.page->accent, 0.45F), 1);
        result.shapes.push_back(box);
        result.place(std::move(inner), {across, 0});
        result.describe(Control::Kind::Reading, words.join(", "));
        return result;
    }

    static Drawing centred(Drawing drawing, qreal width) {
        const qreal x = std::clamp((width - drawing.width + drawing.reserve) / 2, 0.0,
                                   std::max(0.0, width - drawing.width));
        Drawing result;
        result.place(std::move(drawing), {std::floor(x), 0});
        return result;
    }

    Context context_;
    std::vector<Band> bands_;
    std::vector<QString> taskLetters_;
    std::vector<QString> partLetters_;
    std::size_t lettersUsed_ = 0;
    // Where each column of the band last set starts among its controls, by the column's place from the left.
    std::map<std::size_t, std::size_t> lastColumns_;
    qreal left_ = 0;  // of the column being set, from the page's left edge
    int steps_ = 0;
    bool hasNarrowColumn_ = false;
    bool followsWords_ = false;  // whether the band being set comes straight after words that lead into it
    // Each block but a lettered line as first set, by its width and the steps numbered before it.
    std::map<std::tuple<const Block*, qreal, int>, std::pair<Drawing, int>> untabbed_;
};

}  // namespace

Drawing layOutQuestion(const Page& page, QSizeF size) {
    constexpr qreal sideMargin = 28;
    Drawing result;
    PageMemo memo;
    // Spacings that differ only in the padding of tables' rows set a page without tables alike.
    const bool holdsTables = std::ranges::any_of(page.sheet->bands(), [](const Band& band) {
        return std::ranges::any_of(band.columns, [](const Column& column) {
            return std::ranges::any_of(
                column.blocks, [](const Block& block) { return std::holds_alternative<Table>(block); });
        });
    });
    const auto setsAlike = [&](const Spacing& one, const Spacing& other) {
        return one.fontSize == other.fontSize && one.gap == other.gap && one.boxHeight == other.boxHeight &&
               (one.rowPadding == other.rowPadding || !holdsTables);
    };
    const Spacing* tried = nullptr;
    // The last that the page tries is shown even if it does not fit, and so is set whole. Any other that is
    // set alike to one that did not fit need not be tried.
    const auto setAt = [&](const Spacing& spacing, bool gridsInOneColumn, bool isLast) {
        if (!isLast && tried && setsAlike(*tried, spacing)) return false;
        tried = &spacing;
        const qreal topMargin = std::clamp(spacing.gap + 8, 14.0, 28.0);
        const qreal lowest = size.height() - std::min(topMargin, 18.0);
        PageSetter setter(page, spacing, memo, gridsInOneColumn);
        // With a pixel to spare, for the sums that place the page.
        result = setter.set(size.width() - 2 * sideMargin, isLast ? unlimited : lowest - topMargin + 1);
        result.move({sideMargin, topMargin});
        const bool fitsDown = result.descent <= lowest;
        return fitsDown && !setter.hasNarrowColumn();
    };
    // Lettered lines go in one column wherever that fits with text no more than a size smaller: reading only
    // down is worth that much.
    if (std::ranges::any_of(withHeadingsAbove(page.sheet->bands()), isGrid)) {
        for (const Spacing& spacing : spacings) {
            if (spacing.fontSize >= spacings.front().fontSize - 1 && setAt(spacing, true, false))
                return result;
        }
        tried = nullptr;
    }
    for (const Spacing& spacing : spacings) {
        if (setAt(spacing, false, &spacing == &spacings.back())) return result;
    }
    if (const qreal excess = result.descent - (size.height() - 10); excess > 0) {
        result.faults << QString("the page is %1 too short").arg(excess);
    }
    return result;
}

Drawing layOutFigure(const Page& page, const Figure& figure) {
    Drawing result = setFigure(figure, {&page, notesSpacing, notesSpacing.fontSize, Theme::ink});
    result.move({0, result.ascent});
    return result;
}

Drawing layOutNotes(const Page& page, qreal width) {
    PageMemo memo;
    return PageSetter(page, notesSpacing, memo).set(width);
}

}  // namespace tickmark::typeset
