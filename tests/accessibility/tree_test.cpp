// The window as a screen reader is given it, over every question, notes panel and screen.
#include "inspect/tree.h"

#include <gmock/gmock.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <set>

#include "app/preview.h"
#include "inspect/contents.h"
#include "inspect/picture.h"
#include "notes/notes.h"
#include "sheet/attempt.h"
#include "shell/shell.h"
#include "units/questions.h"

namespace tickmark::inspect {
namespace {

using Tree = std::vector<AccessibleObject>;

bool isControl(const AccessibleObject& object) {
    const bool isText = object.role == QAccessible::StaticText || object.role == QAccessible::Heading;
    return object.isFocusable() && !isText;
}

std::string describe(const AccessibleObject& object) {
    return printed({object});
}

// As a screen reader is given it, in the one spoken form.
QString spoken(const Markup& markup) {
    return QString::fromStdString(spokenText(markup)).simplified();
}

// Every control is named, and the keyboard is on one of them, and said to be on that one alone.
void expectEveryControlNamed(const Tree& tree) {
    for (const AccessibleObject& object : tree) {
        if (isControl(object)) {
            EXPECT_FALSE(object.name.trimmed().isEmpty()) << describe(object);
        }
    }
    std::vector<std::string> focused;
    for (const AccessibleObject& object : tree) {
        if (object.state.focused) focused.push_back(describe(object));
    }
    EXPECT_EQ(focused.size(), 1U) << testing::PrintToString(focused);
    EXPECT_TRUE(std::ranges::any_of(tree, [](const AccessibleObject& object) {
        return object.state.focused && (isControl(object) || object.role == QAccessible::Dialog);
    })) << "nothing has the focus";
}

// The figures that the sheet holds as they are, on the page and in its options.
std::vector<const Figure*> fixedFigures(const Sheet& sheet) {
    std::vector<const Figure*> figures;
    for (const Figure& figure : sheet.embeddedFigures()) figures.push_back(&figure);
    for (const Part& part : sheet.parts()) {
        for (const Option& option : part.offered()) {
            if (option.picture) figures.push_back(&*option.picture);
        }
    }
    return figures;
}

// What each figure on the sheet says of itself, as the sheet stands.
std::vector<QString> figureDescriptions(const Sheet& sheet, const Answers& answers) {
    std::vector<QString> descriptions;
    for (const Figure* figure : fixedFigures(sheet)) descriptions.push_back(spoken(figure->description));
    for (const Part& part : sheet.parts()) {
        for (const Stepper& stepper : part.steppers()) {
            const Figure now = stepper.picture(stepper.stateAfter(answers.pressesOf(stepper.name)));
            descriptions.push_back(spoken(now.description));
        }
    }
    return descriptions;
}

void expectFiguresDescribed(const Tree& tree, const Sheet& sheet, const Answers& answers) {
    for (const QString& description : figureDescriptions(sheet, answers)) {
        const bool found = std::ranges::any_of(tree, [&](const AccessibleObject& object) {
            return object.role != QAccessible::StaticText &&
                   object.everything().contains(description, Qt::CaseInsensitive);
        });
        EXPECT_TRUE(found) << "no figure reads " << description.toStdString();
    }
}

// A figure that the page marks as not to scale says so too, since a reader may judge by its proportions.
void expectInaccuracyTold(const Tree& tree, const Sheet& sheet) {
    for (const Figure* figure : fixedFigures(sheet)) {
        if (figure->isDrawnAccurately()) continue;
        const QString description = spoken(figure->description);
        const bool told = std::ranges::any_of(tree, [&](const AccessibleObject& object) {
            const QString said = object.everything();
            return object.role != QAccessible::StaticText &&
                   said.contains(description, Qt::CaseInsensitive) && said.contains("Not drawn accurately");
        });
        EXPECT_TRUE(told) << "no figure says it is not to scale: " << description.toStdString();
    }
}

// Each box is still in reach, read-only, and says how it was marked.
void expectBoxesMarked(const Tree& tree, const Sheet& sheet) {
    std::size_t boxes = 0;
    for (const Part& part : sheet.parts()) boxes += part.boxes().size();
    std::size_t marked = 0;
    for (const AccessibleObject& object : tree) {
        if (object.role != QAccessible::EditableText) continue;
        ++marked;
        // Told as not editable too: the platform's bridge passes on no read-only state.
        EXPECT_TRUE(object.isFocusable() && object.state.readOnly && !object.state.editable)
            << describe(object);
        EXPECT_THAT(object.description.toStdString(),
                    testing::AnyOf(testing::StartsWith("Right."), testing::StartsWith("Wrong.")))
            << describe(object);
    }
    EXPECT_EQ(marked, boxes);
    EXPECT_TRUE(std::ranges::any_of(tree, [](const AccessibleObject& object) {
        return object.state.focused && object.description.contains(" mark") && isControl(object);
    })) << "the way on does not say the score";
}

// Before marking, each box takes typing, and says so.
void expectBoxesOpen(const Tree& tree) {
    for (const AccessibleObject& object : tree) {
        if (object.role != QAccessible::EditableText) continue;
        EXPECT_TRUE(object.state.editable && !object.state.readOnly) << describe(object);
    }
}

// A box on a lettered line comes straight after that line's words, as the page is read.
void expectBoxesAfterTheirQuestions(const Tree& tree) {
    const auto isLine = [](const AccessibleObject& object) {
        static const QRegularExpression letter(R"(^\([a-z]\) )");
        return object.role == QAccessible::StaticText && letter.match(object.name).hasMatch();
    };
    QString lastLine;
    for (const AccessibleObject& object : tree) {
        if (isLine(object)) lastLine = object.name;
        const bool asksThisLine = std::ranges::any_of(tree, [&](const AccessibleObject& line) {
            return isLine(line) && object.name.startsWith(line.name);
        });
        if (object.role == QAccessible::EditableText && asksThisLine) {
            EXPECT_TRUE(object.name.startsWith(lastLine))
                << describe(object) << " follows " << lastLine.toStdString();
        }
    }
}

// Each box has a name of its own, which says what goes in it rather than where it stands in a count.
void expectBoxesNamedApart(const Tree& tree) {
    static const QRegularExpression counted(R"(\bbox \d+ of \d+)", QRegularExpression::CaseInsensitiveOption);
    std::set<QString> names;
    for (const AccessibleObject& object : tree) {
        if (object.role != QAccessible::EditableText) continue;
        EXPECT_TRUE(names.insert(object.name).second) << "two boxes read " << describe(object);
        EXPECT_FALSE(counted.match(object.name).hasMatch()) << describe(object);
    }
}

// A film says what it draws, step by step, where it stands; the button that plays it is called by its title.
void expectFilmsTold(const Tree& tree, const Sheet& sheet) {
    for (const Animation& film : sheet.animations()) {
        const auto named = [&](const QString& name) {
            return std::ranges::find(tree, name, &AccessibleObject::name);
        };
        const auto shown = named(film.title.c_str());
        const auto play = named(QString("Play %1").arg(film.title.c_str()));
        ASSERT_NE(shown, tree.end()) << film.title;
        ASSERT_NE(play, tree.end()) << film.title;
        EXPECT_EQ(shown->role, QAccessible::Animation);
        EXPECT_TRUE(shown->description.contains("Step 1: ") && shown->description.contains("Step 2: "))
            << describe(*shown);
        EXPECT_TRUE(play->description.isEmpty()) << describe(*play);
    }
}

// What a reader says is in words: no sign that it might skip or say as something else, no two numbers with
// nothing between them, and no dash between two numbers that would be heard as a minus.
void expectSaidInWords(const Tree& tree) {
    static const QStringList signs{"−", "×", "÷", "±", "=", "<", ">", "≤", "≥", "≠", "≈", "≡",
                                   "∝", "²", "³", "√", "π", "θ", "°", "′", "^", "→", "⇒"};
    static const QRegularExpression runs(R"(\d \d|\d[-–]\d|[a-z]/[a-z])");
    // Save the digits of a recurring decimal, which are said one by one: "0 point 1, then 4 5 recurring".
    static const QRegularExpression recurring(R"(\bpoint( \d)*, then( \d)+ recurring\b)");
    // A sign after a plus or a minus is the term's own, "negative": "plus minus" is heard as plus or minus.
    static const QRegularExpression twoSigns(R"(\b(plus|minus) minus\b)");
    // Roundings and units as a reader would say them, not letters that a page shortens them to.
    static const QRegularExpression shortened(
        R"(\b(d\.p\.|s\.f\.|\d+ ?dp)(\W|$)|\b(mm|cm|m|km) (squared|cubed)\b)");
    for (const AccessibleObject& object : tree) {
        for (const QString& said : {object.name, object.description}) {
            for (const QString& sign : signs)
                EXPECT_FALSE(said.contains(sign)) << sign.toStdString() << " in " << describe(object);
            EXPECT_FALSE(runs.match(QString(said).remove(recurring)).hasMatch()) << describe(object);
            EXPECT_FALSE(twoSigns.match(said).hasMatch()) << describe(object);
            EXPECT_FALSE(shortened.match(said).hasMatch()) << describe(object);
        }
    }
}

// A table's heading is said with each cell that it heads, and so not alone as well: "Boys", then "Boys,
// Geography: 11" says it twice.
void expectHeadingsSaidOnlyWithTheirCells(const Tree& tree, const std::vector<Band>& bands) {
    std::set<QString> headings;
    for (const Band& band : bands) {
        for (const Column& column : band.columns) {
            for (const Block& block : column.blocks) {
                const auto* table = std::get_if<Table>(&block);
                if (!table || table->look == Table::Look::StemAndLeaves) continue;
                for (std::size_t row = 0; row < table->rows.size(); ++row) {
                    for (std::size_t cell = 0; cell < table->rows[row].size(); ++cell) {
                        const Markup& text = table->rows[row][cell];
                        const bool heads = row == 0 || cell == 0;
                        if (heads && !text.empty() && text.source.find('[') == std::string::npos)
                            headings.insert(spoken(text));
                    }
                }
            }
        }
    }
    const auto isHeadingAlone = [&](const AccessibleObject& object) {
        return object.role == QAccessible::StaticText && headings.contains(object.name);
    };
    for (auto alone = tree.begin(); alone != tree.end(); ++alone) {
        if (!isHeadingAlone(*alone)) continue;
        // Past the other headings said alone, as a row of them is, to the first cell.
        const auto cell = std::find_if_not(alone, tree.end(), isHeadingAlone);
        if (cell == tree.end()) continue;
        const QRegularExpression withCell(R"((^|\) |, ))" + QRegularExpression::escape(alone->name) +
                                          R"((, |: | when | is |$))");
        EXPECT_FALSE(withCell.match(cell->name).hasMatch())
            << alone->name.toStdString() << " is said alone before " << describe(*cell);
    }
}

// A part's verdict is said once: where an option says it, after "Altogether", the part's tick says nothing.
void expectVerdictsSaidOnce(const Tree& tree) {
    for (auto object = tree.begin(); object != tree.end(); ++object) {
        const bool isVerdict =
            object->role == QAccessible::StaticText && (object->name == "Right." || object->name == "Wrong.");
        if (!isVerdict || object + 1 == tree.end() || (object + 1)->role != QAccessible::Grouping) continue;
        for (auto option = object + 2; option != tree.end() && option->depth > (object + 1)->depth;
             ++option) {
            EXPECT_FALSE(option->description.contains("Altogether"))
                << "said twice: " << describe(*object) << " and " << describe(*option);
        }
    }
}

// Tab alone is enough to answer: whatever the page reads between one box or choice and the next, given
// values, figures and questions, the next one says, by its name or its description, or its group's name.
void expectTabAloneEnough(const Tree& tree) {
    const auto isAnswer = [](const AccessibleObject& object) {
        return object.role == QAccessible::EditableText || object.role == QAccessible::RadioButton ||
               object.role == QAccessible::CheckBox;
    };
    const auto first = std::ranges::find_if(tree, isAnswer);
    QStringList passed;
    QString group;
    for (auto object = first; object != tree.end() && object->role != QAccessible::Button; ++object) {
        if (object->role == QAccessible::Grouping) group = object->name;
        if (!isAnswer(*object)) {
            const bool reads =
                object->role == QAccessible::StaticText || object->role == QAccessible::Graphic;
            if (reads && object != first && !object->name.isEmpty()) passed << object->name;
            continue;
        }
        for (const QString& words : passed) {
            EXPECT_TRUE(object->name.contains(words) || object->description.contains(words) ||
                        group.contains(words))
                << describe(*object) << " does not say " << words.toStdString() << ", which Tab passed by";
        }
        passed.clear();
    }
}

// A figure beside the words of a question is heard after words that say what it is, those that introduce it
// or the question that asks about it, and never first, after a heading above the page, or after an answer.
void expectFiguresAfterTheirWords(const Tree& tree) {
    static const QRegularExpression sentence(R"(^\([a-z]\) |[.?:]$)");
    const auto shareWidth = [](const QRect& one, const QRect& other) {
        return one.left() < other.right() && other.left() < one.right();
    };
    const auto shareHeight = [](const QRect& one, const QRect& other) {
        return one.top() < other.bottom() && other.top() < one.bottom();
    };
    for (auto figure = tree.begin(); figure != tree.end(); ++figure) {
        if (figure->role != QAccessible::Graphic || figure->state.invisible) continue;
        const bool besideWords = std::ranges::any_of(tree, [&](const AccessibleObject& words) {
            return words.role == QAccessible::StaticText && sentence.match(words.name).hasMatch() &&
                   shareHeight(words.bounds, figure->bounds) && !shareWidth(words.bounds, figure->bounds);
        });
        if (!besideWords) continue;
        auto before = figure;
        while (before != tree.begin() && (before - 1)->role == QAccessible::Graphic) --before;
        const bool afterWords = before != tree.begin() && (before - 1)->role == QAccessible::StaticText &&
                                sentence.match((before - 1)->name).hasMatch();
        EXPECT_TRUE(afterWords) << describe(*figure) << " is heard before the words that introduce it";
    }
}

// What a line that holds answer boxes writes, as it is said, and the boxes that it holds. A lettered line's
// own words are read before its boxes.
struct LineWithBoxes {
    QString written;
    QString reading;
    std::set<QString> boxes;
};

void collectBoxes(const std::vector<Node>& nodes, const Sheet& sheet, std::set<QString>& boxes) {
    for (const Node& node : nodes) {
        if (node.isBox() && sheet.findBox(node.text)) boxes.insert(QString::fromStdString(node.text));
        collectBoxes(node.children, sheet, boxes);
    }
}

std::vector<LineWithBoxes> linesWithBoxes(const Sheet& sheet) {
    std::vector<LineWithBoxes> lines;
    const auto add = [&](const Markup& reading, const Markup& rest) {
        LineWithBoxes line{spoken(reading) + " " + spoken(rest), spoken(reading)};
        collectBoxes(parseMarkup(reading.source), sheet, line.boxes);
        collectBoxes(parseMarkup(rest.source), sheet, line.boxes);
        if (!line.boxes.empty()) lines.push_back(std::move(line));
    };
    for (const Band& band : sheet.bands()) {
        for (const Column& column : band.columns) {
            for (const Block& block : column.blocks) {
                if (const auto* task = std::get_if<Task>(&block))
                    add(task->prompt, task->part >= 0 ? sheet.parts()[task->part].form() : Markup());
                if (const auto* paragraph = std::get_if<Paragraph>(&block)) add(paragraph->text, {});
                if (const auto* table = std::get_if<Table>(&block)) {
                    for (const auto& row : table->rows) {
                        for (const Markup& cell : row) add({}, cell);
                    }
                }
            }
        }
    }
    for (const Figure& figure : sheet.embeddedFigures()) {
        for (const Label& label : figure.labels) add({}, label.text);
    }
    return lines;
}

// Every number that a line holding a box writes is said by the line's words or by the names of its boxes:
// "6 over 7 equals a box over 70" cannot be done if the 70 is never heard.
void expectGivenNumbersSaid(const Tree& tree, const Sheet& sheet) {
    static const QRegularExpression number(R"(\d+(\.\d+)?)");
    for (const LineWithBoxes& line : linesWithBoxes(sheet)) {
        QStringList heard;
        for (const AccessibleObject& object : tree) {
            const bool isReading = object.role == QAccessible::StaticText && !line.reading.isEmpty() &&
                                   object.name.endsWith(line.reading);
            if (isReading || line.boxes.contains(object.objectName)) heard << object.name;
        }
        const QString said = heard.join(" | ");
        for (const auto& match : number.globalMatch(line.written)) {
            const QRegularExpression alone(R"((?<![\d.]))" + QRegularExpression::escape(match.captured()) +
                                           R"((?!\d|\.\d))");
            EXPECT_TRUE(alone.match(said).hasMatch())
                << match.captured().toStdString() << " of " << line.written.toStdString()
                << " is never said: " << said.toStdString();
        }
    }
}

// The question is said once, before its options; each option says itself and, once marked, what became of it.
void expectOptionsSayNotTheirQuestion(const Tree& tree, const Sheet& sheet) {
    for (const Part& part : sheet.parts()) {
        const QString question = spoken(part.prompt());
        if (question.isEmpty()) continue;
        for (const Option& option : part.offered()) {
            const auto card =
                std::ranges::find(tree, QString::fromStdString(option.name), &AccessibleObject::objectName);
            if (card == tree.end()) continue;
            EXPECT_FALSE(card->description.contains(question)) << describe(*card);
        }
    }
}

// A part's options are one group named by their question, as its line reads it with the part's letter, and
// the group holds them all and nothing else: a reader who comes to them, on arrival or by Tab, hears once
// what is asked.
// The object that holds another: the last before it that stands less deep.
Tree::const_iterator holderOf(const Tree& tree, Tree::const_iterator object) {
    auto holder = object;
    while (holder != tree.begin() && (--holder)->depth >= object->depth) {
    }
    return holder;
}

void expectOptionsGroupedUnderTheirQuestion(const Tree& tree, const Sheet& sheet) {
    for (const Part& part : sheet.parts()) {
        if (part.offered().empty()) continue;
        const auto first = std::ranges::find(tree, QString::fromStdString(part.offered().front().name),
                                             &AccessibleObject::objectName);
        ASSERT_NE(first, tree.end()) << part.offered().front().name;
        const auto group = holderOf(tree, first);
        ASSERT_EQ(group->role, QAccessible::Grouping) << describe(*first) << " is in " << describe(*group);
        EXPECT_FALSE(group->name.trimmed().isEmpty()) << describe(*group);
        // Named as the line that asks it is read, letter and all.
        if (const QString question = spoken(part.prompt()); !question.isEmpty()) {
            QString line = question;
            for (auto object = tree.begin(); object != group; ++object) {
                if (object->role == QAccessible::StaticText && object->name.endsWith(question))
                    line = object->name;
            }
            EXPECT_EQ(group->name.toStdString(), line.toStdString());
        }
        std::vector<std::string> held;
        for (auto object = group + 1; object != tree.end() && object->depth > group->depth; ++object) {
            if (object->depth == group->depth + 1) held.push_back(object->objectName.toStdString());
        }
        std::vector<std::string> options;
        for (const Option& option : part.offered()) options.push_back(option.name);
        EXPECT_THAT(held, testing::UnorderedElementsAreArray(options)) << describe(*group);
    }
}

// What a figure or a film shows is said by one object alone as the page is read. The box that Tab comes to
// next says it too, as words that it depends on, which are heard only on the Tab path.
void expectDescriptionsSaidOnce(const Tree& tree, const Sheet& sheet, const Answers& answers) {
    std::vector<QString> descriptions = figureDescriptions(sheet, answers);
    for (const Animation& film : sheet.animations()) descriptions.push_back(spoken(film.description));
    for (const QString& description : descriptions) {
        // Whole: "(1, 2), (4, 2), (5, 4)" is not said by a shape that goes on to "(2, 4)".
        const QRegularExpression whole(QRegularExpression::escape(description) + R"((?![,\w]))");
        const auto says = [&](const AccessibleObject& object) {
            return whole.match(object.name).hasMatch() ||
                   (!isControl(object) && whole.match(object.description).hasMatch());
        };
        // Two pictures alike, as two tallies of 1 are, are each said once.
        EXPECT_LE(std::ranges::count_if(tree, says), std::ranges::count(descriptions, description))
            << description.toStdString() << " is said twice";
    }
}

// A row alone under its headings is called by nothing: no value of it is heard as the heading of another.
void expectLoneRowsUnnamed(const Tree& tree, const std::vector<Band>& bands) {
    for (const Band& band : bands) {
        for (const Column& column : band.columns) {
            for (const Block& block : column.blocks) {
                const auto* table = std::get_if<Table>(&block);
                if (!table || table->look != Table::Look::Headed || table->rows.size() != 2) continue;
                for (const Markup& value : table->rows[1]) {
                    const QString named = spoken(value) + ", ";
                    for (const AccessibleObject& object : tree) {
                        EXPECT_FALSE(object.name.startsWith(named)) << describe(object);
                    }
                }
            }
        }
    }
}

// A picture that a button builds is said by its button, which says where it is, and not again alone.
void expectBuiltPicturesSaidByTheirButtons(const Tree& tree, const Sheet& sheet, const Answers& answers) {
    for (const Part& part : sheet.parts()) {
        for (const Stepper& stepper : part.steppers()) {
            const Figure now = stepper.picture(stepper.stateAfter(answers.pressesOf(stepper.name)));
            const QString built = spoken(now.description);
            EXPECT_EQ(std::ranges::find(tree, built, &AccessibleObject::name), tree.end()) << stepper.name;
        }
    }
}

// Each part's answer is said once, beside the box where it is shown, and not again by each of its boxes.
void expectAnswersSaidOnce(const Tree& tree, const Attempt& attempt) {
    std::map<QString, int> parts;
    for (const Verdict& verdict : attempt.marking()->verdicts) {
        if (!verdict.shown.empty()) ++parts["The answer is " + spoken(verdict.shown)];
    }
    for (const auto& [answer, count] : parts) {
        const QRegularExpression sentence(QRegularExpression::escape(answer) + R"(\.?($| The ))");
        const auto says = [&](const AccessibleObject& object) {
            return sentence.match(object.name).hasMatch() || sentence.match(object.description).hasMatch();
        };
        EXPECT_EQ(std::ranges::count_if(tree, says), count) << answer.toStdString();
    }
}

// The items that the Tab key reaches, from the first on round to it again.
std::vector<QQuickItem*> tabOrder(QQuickWindow& window) {
    std::vector<QQuickItem*> order;
    QQuickItem* const first = window.contentItem()->nextItemInFocusChain();
    for (QQuickItem* item = first; item && order.size() < 1000; item = item->nextItemInFocusChain()) {
        if (!order.empty() && item == first) break;
        order.push_back(item);
    }
    return order;
}

// Said of each option once its part is marked, worked out from what was chosen and what was right. The one
// option chosen of a part that takes one is as right as the part, which its verdict says after it; one of
// several chosen says whether it was right only where the part gives its answer away.
QString ownVerdict(const Part& part, const Option& option, bool chosen, const Verdict& verdict) {
    const bool told = verdict.right || verdict.reveals;
    const bool isRight = part.isRightOption(option.name);
    if (chosen && !part.takesSeveral()) return "Chosen.";
    if (chosen && told) return isRight ? "Chosen, and right." : "Chosen, and wrong.";
    if (chosen) return "Chosen.";
    return told && isRight ? "Not chosen, but it is the right answer." : "Not chosen.";
}

QQuickItem* itemNamed(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = itemNamed(child, name)) return found;
    }
    return nullptr;
}

// The option of a part that the Tab key comes to: any that takes several, or else the chosen one or the
// first.
bool isTabStop(const Part& part, const Option& option, const Answers& answers) {
    if (part.takesSeveral()) return true;
    const auto chosen =
        std::ranges::find_if(part.offered(), [&](const Option& each) { return answers.isChosen(each.name); });
    return &option == &(chosen != part.offered().end() ? *chosen : part.offered().front());
}

// Every option and every button that builds a picture is in reach, marked or not: a toggle or a button by the
// Tab key, and one choice of several as one stop. Once marked, each is read-only and says what became of it,
// and only of it.
void expectChoicesInReach(QQuickWindow& window, const Attempt& attempt) {
    std::map<QString, QQuickItem*> reached;
    for (QQuickItem* item : tabOrder(window)) {
        if (item->isVisible() && item->isEnabled()) reached.emplace(item->objectName(), item);
    }
    const auto reach = [&](const std::string& name) -> QAccessibleInterface* {
        const auto found = reached.find(QString::fromStdString(name));
        if (found == reached.end()) return nullptr;
        return QAccessible::queryAccessibleInterface(found->second);
    };
    for (const Part& part : attempt.sheet().parts()) {
        const Verdict* verdict = attempt.marking() ? &attempt.marking()->verdicts.at(part.index()) : nullptr;
        for (const Option& option : part.offered()) {
            const bool stop = isTabStop(part, option, attempt.answers());
            EXPECT_EQ(reached.contains(QString::fromStdString(option.name)), stop)
                << option.name << (stop ? " is not in the Tab order" : " is a Tab stop of its own");
            QQuickItem* item = itemNamed(window.contentItem(), QString::fromStdString(option.name));
            ASSERT_TRUE(item && item->isVisible()) << option.name;
            QAccessibleInterface* card = QAccessible::queryAccessibleInterface(item);
            const bool chosen = attempt.answers().isChosen(option.name);
            EXPECT_EQ(card->state().checked, chosen) << option.name;
            if (!verdict) continue;
            EXPECT_TRUE(card->state().readOnly) << option.name;
            const QString words = ownVerdict(part, option, chosen, *verdict);
            const QString said = card->text(QAccessible::Description);
            EXPECT_TRUE(said.startsWith(words + " ") || said == words)
                << option.name << " says " << said.toStdString() << ", not " << words.toStdString();
            // The part's last Tab stop says its verdict after its own words: the last of several, where the
            // keyboard leaves the part and the tick stands, or the one stop of a choice of one.
            const bool saysPart = part.takesSeveral() ? &option == &part.offered().back() : stop;
            const QString partVerdict = verdict->right ? "Altogether, right." : "Altogether, wrong.";
            EXPECT_EQ(said.contains(partVerdict), saysPart) << option.name << " says " << said.toStdString();
        }
        for (const Stepper& stepper : part.steppers()) {
            QAccessibleInterface* button = reach(stepper.name);
            ASSERT_TRUE(button) << stepper.name << " is not in the Tab order";
            const QString built =
                stepper.picture(stepper.stateAfter(attempt.answers().pressesOf(stepper.name)))
                    .description.c_str();
            EXPECT_TRUE(button->text(QAccessible::Description).contains(built, Qt::CaseInsensitive))
                << stepper.name << " does not say " << built.toStdString();
            if (verdict) {
                EXPECT_TRUE(
                    button->text(QAccessible::Description).startsWith(verdict->right ? "Right." : "Wrong."));
                // Frozen, it adds nothing, and is called by what it counts.
                EXPECT_FALSE(button->text(QAccessible::Name).contains("add one"))
                    << button->text(QAccessible::Name).toStdString();
            }
        }
    }
}

// The Tab key takes the boxes, options and buttons in the order that they are read, into a group of options
// and out of it.
void expectTabbedAsRead(QQuickWindow& window, const Tree& tree, const Attempt& attempt) {
    std::set<QString> inputs;
    for (const Part& part : attempt.sheet().parts()) {
        for (const Box& box : part.boxes()) inputs.insert(QString::fromStdString(box.name));
        for (const Option& option : part.offered()) {
            if (isTabStop(part, option, attempt.answers()))
                inputs.insert(QString::fromStdString(option.name));
        }
        for (const Stepper& stepper : part.steppers()) inputs.insert(QString::fromStdString(stepper.name));
    }
    std::vector<std::string> tabbed;
    for (QQuickItem* item : tabOrder(window)) {
        if (item->isVisible() && inputs.contains(item->objectName()))
            tabbed.push_back(item->objectName().toStdString());
    }
    std::vector<std::string> read;
    for (const AccessibleObject& object : tree) {
        if (inputs.contains(object.objectName)) read.push_back(object.objectName.toStdString());
    }
    EXPECT_EQ(tabbed, read);
}

class Questions : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { preview = std::make_unique<Preview>(); }
    static void TearDownTestSuite() { preview.reset(); }

    static Tree treeOf(const PictureRequest& request) {
        show(*preview, request);
        return accessibleTree(preview->window());
    }

    static std::unique_ptr<Preview> preview;
};

std::unique_ptr<Preview> Questions::preview;

TEST_P(Questions, ReadWholeToAScreenReaderUnmarkedAndMarked) {
    for (const Question* question : questionsMatching(GetParam())) {
        for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 121}) {
            for (const char* answered : {"", seed % 2 == 0 ? "right" : "wrong"}) {
                const std::string name = questionName(*question);
                SCOPED_TRACE(fmt::format("{} at seed {}, {}", name, seed, *answered ? answered : "unmarked"));
                const Tree tree = treeOf({.subject = name, .seed = seed, .answered = answered});
                // The same attempt as the window shows.
                Draw draw(seed);
                Attempt attempt(setQuestionAlone(*question, draw));
                if (answered == std::string("right")) attempt.perform(modelActions(attempt.sheet()));
                if (answered == std::string("wrong")) attempt.perform(wrongActions(attempt.sheet()));
                if (*answered) attempt.check();

                expectEveryControlNamed(tree);
                expectBoxesAfterTheirQuestions(tree);
                expectFiguresDescribed(tree, attempt.sheet(), attempt.answers());
                expectInaccuracyTold(tree, attempt.sheet());
                expectBoxesNamedApart(tree);
                expectFilmsTold(tree, attempt.sheet());
                expectSaidInWords(tree);
                expectLoneRowsUnnamed(tree, attempt.sheet().bands());
                expectHeadingsSaidOnlyWithTheirCells(tree, attempt.sheet().bands());
                expectFiguresAfterTheirWords(tree);
                expectBuiltPicturesSaidByTheirButtons(tree, attempt.sheet(), attempt.answers());
                expectGivenNumbersSaid(tree, attempt.sheet());
                expectOptionsSayNotTheirQuestion(tree, attempt.sheet());
                expectOptionsGroupedUnderTheirQuestion(tree, attempt.sheet());
                expectDescriptionsSaidOnce(tree, attempt.sheet(), attempt.answers());
                if (*answered) {
                    expectBoxesMarked(tree, attempt.sheet());
                    expectAnswersSaidOnce(tree, attempt);
                    expectVerdictsSaidOnce(tree);
                } else {
                    expectBoxesOpen(tree);
                    expectTabAloneEnough(tree);
                }
                expectChoicesInReach(preview->window(), attempt);
                expectTabbedAsRead(preview->window(), tree, attempt);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Units, Questions, testing::Values("H1", "H2", "H3", "F1", "F2", "F3"),
                         [](const auto& unit) { return unit.param; });

// A page marked with its options left alone, one chosen or several, as a student who answers only a box
// leaves it: each part's verdict is still said by one of its options, as the keyboard reaches them.
TEST_F(Questions, OptionsLeftAloneStillSayTheirPartsVerdict) {
    for (const auto& [name, box] : {std::pair{"H1.9", "fbinput1"}, {"H2.2", "U2qu2ansbox1"}}) {
        SCOPED_TRACE(name);
        show(*preview, {.subject = name, .type = {std::string(box) + "=1"}});
        Draw draw(1);
        Attempt attempt(setQuestionAlone(questionCalled(name), draw));
        attempt.perform({.type = {{box, "1"}}});
        attempt.check();
        expectChoicesInReach(preview->window(), attempt);
    }
}

using Screens = Questions;

// Nothing in sight is given to a screen reader with nothing to say.
void expectNothingSilent(const Tree& tree) {
    for (const AccessibleObject& object : tree) {
        const bool isText = object.role == QAccessible::StaticText || object.role == QAccessible::Heading;
        if (isText && !object.state.invisible) {
            EXPECT_FALSE(object.name.trimmed().isEmpty()) << describe(object);
        }
    }
}

// While a panel is open, only the panel can be found: what lies beneath it is out of reach.
void expectOnlyTheDialog(const Tree& tree) {
    const auto dialog = std::ranges::find(tree, QAccessible::Dialog, &AccessibleObject::role);
    ASSERT_NE(dialog, tree.end());
    for (auto object = tree.begin() + 1; object != tree.end(); ++object) {
        const bool inDialog = object > dialog && object->depth > dialog->depth &&
                              std::all_of(dialog + 1, object, [&](const AccessibleObject& between) {
                                  return between.depth > dialog->depth;
                              });
        const bool isEmptyFrame = object->depth == 1 && !isControl(*object);
        if (object != dialog && !inDialog) {
            EXPECT_TRUE(object->state.invisible || isEmptyFrame) << describe(*object);
        }
    }
}

TEST_F(Screens, NotesPanelsHideThePageAndKeepTheirStepNumbers) {
    std::set<std::string_view> panels;
    for (const Question* question : questionsMatching("")) {
        if (!panels.insert(question->notesPanel).second) continue;
        SCOPED_TRACE(question->notesPanel);
        const Tree tree = treeOf({.subject = fmt::format("notes:{}", question->notesPanel)});
        expectEveryControlNamed(tree);
        expectOnlyTheDialog(tree);
        const auto isStep = [](const Block& block) {
            const auto* paragraph = std::get_if<Paragraph>(&block);
            return paragraph && paragraph->look == Paragraph::Look::Step;
        };
        const auto isFirstStep = [](const AccessibleObject& object) { return object.name.startsWith("1. "); };
        bool hasSteps = false;
        const Notes notes = readNotes(std::string(question->notesPanel));
        for (const Band& band : notes.page.bands()) {
            for (const Column& column : band.columns) hasSteps |= std::ranges::any_of(column.blocks, isStep);
            // A section's heading, "Method", "Example: …" or "Watch out", is one that a reader can move by.
            if (band.heading.empty()) continue;
            const QString heading = spoken(band.heading);
            EXPECT_TRUE(std::ranges::any_of(tree,
                                            [&](const AccessibleObject& object) {
                                                return object.role == QAccessible::Heading &&
                                                       object.name == heading;
                                            }))
                << heading.toStdString() << " is not a heading";
        }
        EXPECT_EQ(std::ranges::any_of(tree, isFirstStep), hasSteps);
        expectNothingSilent(tree);
        expectSaidInWords(tree);
    }
}

struct TableHeard {
    const char* panel;
    std::vector<const char*> cells;
};

// The notes whose tables have one row of values, with some of what their cells read, each with only its
// headings. A table of values has its headings down the left, and gives each value with the x that it is for.
const TableHeard tablesOfOneRow[] = {
    {"boxnotes", {"Lowest: 4", "Median: 16", "Highest: 30"}},
    {"surdsnotes", {"Squaring: the square root of \u2063a- times the square root of \u2063a- equals a-"}},
    {"trignotes", {"SOH: sin x equals opposite over hypotenuse", "TOA: tan x equals opposite over adjacent"}},
    {"coordinatesnotes", {"y when x is minus 2: 10", "y when x is 2: 10"}},
    {"directproportionnotes", {"y when x is 2: 14", "y when x is question mark: 180"}},
};

TEST_F(Screens, NotesTablesCallARowOnlyByItsHeading) {
    for (const auto& [panel, cells] : tablesOfOneRow) {
        SCOPED_TRACE(panel);
        const Tree tree = treeOf({.subject = fmt::format("notes:{}", panel)});
        for (const char* cell : cells) {
            EXPECT_NE(std::ranges::find(tree, QString(cell), &AccessibleObject::name), tree.end()) << cell;
        }
    }
    std::set<std::string_view> panels;
    for (const Question* question : questionsMatching("")) {
        if (!panels.insert(question->notesPanel).second) continue;
        SCOPED_TRACE(question->notesPanel);
        const Tree tree = treeOf({.subject = fmt::format("notes:{}", question->notesPanel)});
        const Notes notes = readNotes(std::string(question->notesPanel));
        expectLoneRowsUnnamed(tree, notes.page.bands());
        expectHeadingsSaidOnlyWithTheirCells(tree, notes.page.bands());
    }
}

// A table whose first column only counts its rows calls each row by its item, as the buttons in it are
// called, and the item by its row.
TEST_F(Screens, TablesCallACountedRowByItsItem) {
    const Tree tree = treeOf({.subject = "F1.2", .seed = 1});
    const std::pair<QAccessible::Role, const char*> heard[] = {
        {QAccessible::StaticText, "Row 2, Pizza: Ham"},
        {QAccessible::Graphic, "Cheese, Tally: A tally of "},
        {QAccessible::StaticText, "Cheese, Frequency: "},
        {QAccessible::Button, "Ham: add one to the tally"},
        {QAccessible::StaticText, "Ham, Frequency: "},
        {QAccessible::Graphic, "Pepper, Pictogram: "},
        {QAccessible::EditableText, "(a-) Pepper, Frequency"},
    };
    // Each row's count is said once, with its item.
    EXPECT_EQ(std::ranges::find(tree, QString("2"), &AccessibleObject::name), tree.end());
    for (const auto& [role, name] : heard) {
        EXPECT_TRUE(std::ranges::any_of(tree, [&](const AccessibleObject& object) {
            return object.role == role && object.name.startsWith(name);
        })) << name;
    }
}

// Each screen is first heard by its heading: the stage's title wherever it shows one, before all that is on
// it.
TEST_F(Screens, OpenOnTheirHeadings) {
    for (int number = 1; number <= screens::last; ++number) {
        SCOPED_TRACE(fmt::format("screen {}", number));
        const Tree tree = treeOf({.subject = fmt::format("screen:{}", number)});
        const auto first = std::ranges::find_if(tree, [](const AccessibleObject& object) {
            return object.depth > 0 && !object.state.invisible && !object.name.isEmpty();
        });
        ASSERT_NE(first, tree.end());
        EXPECT_EQ(first->role, QAccessible::Heading) << describe(*first);
        const auto* title = preview->window().findChild<QQuickItem*>("title2");
        ASSERT_TRUE(title);
        if (title->isVisible()) {
            EXPECT_EQ(first->name, title->property("text").toString());
        }
    }
}

struct SaidOnce {
    int screen;
    std::vector<const char*> once;        // each heard from one object alone
    std::vector<const char*> neverAlone;  // no text says only this, apart from what it belongs to
};

// A screen's cards, rows and figures are each said once, whole: a card by itself and not again by its words,
// a row of the skills by its button, with each cell's column, and a figure with what it counts.
const SaidOnce screensSaidOnce[] = {
    {screens::mainMenu,
     {"Build the core skills, one step at a time.", "Take on the harder topics, for the top grades."},
     {"Foundation", "Higher"}},
    {screens::results, {"you scored", "Excellent!"}, {}},
    {screens::analysis, {"Data Handling, unit 1: "}, {}},
    {unitsOf(Tier::Higher)[0].introScreen, {"Two-way tables"}, {"1", "questions", "skills", "marks"}},
    {unitsOf(Tier::Higher)[0].firstSkillPageScreen,
     {"Complete and use a two-way table"},
     {"1", "Marks", "Rating", "Secure", "Two-way tables"}},
};

TEST_F(Screens, SayEachThingOnce) {
    for (const auto& [number, once, neverAlone] : screensSaidOnce) {
        SCOPED_TRACE(fmt::format("screen {}", number));
        const Tree tree = treeOf({.subject = fmt::format("screen:{}", number)});
        for (const char* words : once) {
            const auto says = [&](const AccessibleObject& object) {
                return !object.state.invisible && object.everything().contains(words);
            };
            EXPECT_EQ(std::ranges::count_if(tree, says), 1) << words;
        }
        for (const char* words : neverAlone) {
            EXPECT_FALSE(std::ranges::any_of(tree, [&](const AccessibleObject& object) {
                return object.role == QAccessible::StaticText && object.name == words;
            })) << words;
        }
    }
}

TEST_F(Screens, NameEveryControl) {
    for (int number = 1; number <= screens::last; ++number) {
        if (questionOnScreen(number)) continue;
        SCOPED_TRACE(fmt::format("screen {}", number));
        const Tree tree = treeOf({.subject = fmt::format("screen:{}", number)});
        expectEveryControlNamed(tree);
        expectNothingSilent(tree);
        expectSaidInWords(tree);
    }
}

}  // namespace
}  // namespace tickmark::inspect
