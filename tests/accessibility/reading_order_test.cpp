// The order in which a screen reader meets a question's page: a given value before the box that asks about
// it, and once; a part's words, then its own figure, then its boxes; a figure of several parts before them
// all; and each part's verdict after its answers.
#include <gmock/gmock.h>

#include <QQuickWindow>
#include <QRegularExpression>

#include "app/preview.h"
#include "inspect/contents.h"
#include "inspect/picture.h"
#include "inspect/tree.h"
#include "units/questions.h"

namespace tickmark::inspect {
namespace {

using Tree = std::vector<AccessibleObject>;
using Place = Tree::const_iterator;

std::string describe(const AccessibleObject& object) {
    return printed({object});
}

bool isWords(const AccessibleObject& object) {
    return object.role == QAccessible::StaticText;
}

// The words of a lettered part, "(b) …", and the letter.
QString letterOf(const AccessibleObject& object) {
    static const QRegularExpression lettered(R"(^(\([a-z]\)) )");
    const QRegularExpressionMatch match = lettered.match(object.name);
    return isWords(object) && match.hasMatch() ? match.captured(1) : QString();
}

bool isVerdict(const AccessibleObject& object) {
    return isWords(object) && (object.name.startsWith("Right.") || object.name.startsWith("Wrong."));
}

bool isAnswer(const AccessibleObject& object) {
    return object.role == QAccessible::EditableText || object.role == QAccessible::CheckBox ||
           object.role == QAccessible::RadioButton || object.role == QAccessible::Button;
}

bool shareWidth(const QRect& one, const QRect& other) {
    return one.left() < other.right() && other.left() < one.right();
}
bool shareHeight(const QRect& one, const QRect& other) {
    return one.top() < other.bottom() && other.top() < one.bottom();
}

// The lettered words last heard before a place.
Place partBefore(const Tree& tree, Place at) {
    while (at != tree.begin()) {
        if (!letterOf(*--at).isEmpty()) return at;
    }
    return tree.end();
}

// A table's row whose first cell is a box is called by the value beside it, "y is 45, x": that value is
// not said again alone, after the box, as "Row 3, y: 45".
void expectGivenValuesSaidOnceBeforeTheirBoxes(const Tree& tree) {
    static const QRegularExpression cell(R"(^(?:.*, )?([^,:]+): ([^,:]+)$)");
    for (const AccessibleObject& given : tree) {
        const QRegularExpressionMatch match = cell.match(given.name);
        if (!isWords(given) || !match.hasMatch()) continue;
        const QString called = match.captured(1) + " is " + match.captured(2) + ", ";
        for (const AccessibleObject& box : tree) {
            EXPECT_FALSE(box.role == QAccessible::EditableText && box.name.contains(called))
                << describe(given) << " is said again after " << describe(box);
        }
    }
}

// A part's verdict, where it is said apart from its answers, is heard straight after the last of them, as
// every box and option says its own verdict with itself.
void expectVerdictsAfterTheirAnswers(const Tree& tree) {
    for (auto verdict = tree.begin(); verdict != tree.end(); ++verdict) {
        if (!isVerdict(*verdict) || verdict->state.invisible) continue;
        ASSERT_NE(verdict, tree.begin());
        EXPECT_TRUE(isAnswer(*(verdict - 1)))
            << describe(*verdict) << " follows " << describe(*(verdict - 1));
        const auto next = verdict + 1;
        const bool answersFollow =
            next != tree.end() && (next->role == QAccessible::Grouping || next->depth > verdict->depth);
        EXPECT_FALSE(answersFollow) << describe(*verdict) << " comes before " << describe(*next);
    }
}

// A figure heard between a part's words and its boxes is that part's own: it holds them, or no part read
// after it stands beside it, as parts that it is of would. Those it is of, it follows the words that lead
// into them, where there are such words. And a figure set under a part's words, below the
// box that stands beside them, is heard before that box, as the words speak of it ("In the diagram below…").
void expectFiguresWithTheirParts(const Tree& tree) {
    for (auto figure = tree.begin(); figure != tree.end(); ++figure) {
        if (figure->role != QAccessible::Graphic || figure->state.invisible) continue;
        const Place words = partBefore(tree, figure);
        if (words == tree.end()) continue;
        const QString letter = letterOf(*words);
        const auto answers =
            std::find_if(figure, tree.end(), [](const auto& each) { return isAnswer(each); });
        const bool betweenWordsAndBoxes =
            std::none_of(words + 1, figure, isAnswer) && answers != tree.end() &&
            std::none_of(figure, answers, [](const auto& each) { return !letterOf(each).isEmpty(); });
        // One that holds the part's boxes, as a factor tree does, is the part's own.
        const bool holdsTheBoxes = answers != tree.end() && figure->bounds.intersects(answers->bounds);
        // Words that lead into the parts, "Write the area of this rectangle.", are what it follows then.
        static const QRegularExpression sentenceEnd(R"([.?:]$)");
        const bool ledInto = words != tree.begin() && isWords(*(words - 1)) &&
                             letterOf(*(words - 1)).isEmpty() &&
                             sentenceEnd.match((words - 1)->name).hasMatch();
        if (betweenWordsAndBoxes && !holdsTheBoxes && ledInto) {
            for (const AccessibleObject& other : std::ranges::subrange(figure, tree.end())) {
                const QString its = letterOf(other);
                EXPECT_FALSE(!its.isEmpty() && its != letter && shareHeight(other.bounds, figure->bounds))
                    << describe(*figure) << " of several parts is heard between " << describe(*words)
                    << " and its answers";
            }
        }
        const AccessibleObject& before = *(figure - 1);
        const bool underItsBox = before.role == QAccessible::EditableText && before.name.startsWith(letter) &&
                                 before.bounds.bottom() <= figure->bounds.top() &&
                                 words->bounds.bottom() <= figure->bounds.top() &&
                                 shareWidth(words->bounds, figure->bounds) &&
                                 shareHeight(words->bounds, before.bounds);
        EXPECT_FALSE(underItsBox) << describe(*figure) << " is heard after the box " << describe(before);
    }
}

// Each part's words are heard before its answers, and no other part's words come between: a box or a group
// of options named "(b) …" is heard after "(b) …" is said, and before "(c) …" is. Words of parts said one
// after another lead into all their boxes only where those boxes are heard among each other's, as rows of one
// table that the parts share are; tables side by side are read each after its own words. A part whose words
// are only its boxes' names, as "(a) A: y =" is, has none to come first.
void expectEachPartsWordsBeforeItsAnswers(const Tree& tree) {
    static const QRegularExpression lettered(R"(^(\([a-z]\)) )");
    const auto letterAsked = [](const AccessibleObject& object) {
        const bool asks = isAnswer(object) || object.role == QAccessible::Grouping;
        const QRegularExpressionMatch match = lettered.match(object.name);
        return asks && !object.state.invisible && match.hasMatch() ? match.captured(1) : QString();
    };
    for (auto answer = tree.begin(); answer != tree.end(); ++answer) {
        const QString letter = letterAsked(*answer);
        if (letter.isEmpty()) continue;
        const bool hasWords =
            std::ranges::any_of(tree, [&](const auto& each) { return letterOf(each) == letter; });
        if (!hasWords) continue;
        Place words = partBefore(tree, answer);
        ASSERT_NE(words, tree.end()) << describe(*answer) << " is heard before its part's words";
        QStringList leading{letterOf(*words)};  // the nearest first
        while (words != tree.begin() && !letterOf(*(words - 1)).isEmpty()) leading << letterOf(*--words);
        const auto own = leading.indexOf(letter);
        EXPECT_GE(own, 0) << describe(*answer) << " is heard after " << describe(*words);
        const auto lastOwn = std::find_if(tree.rbegin(), tree.rend(), [&](const auto& each) {
                                 return letterAsked(each) == letter;
                             }).base();
        for (const QString& between : leading.mid(0, std::max<qsizetype>(own, 0))) {
            const bool amongThem = std::any_of(
                tree.begin(), lastOwn, [&](const auto& each) { return letterAsked(each) == between; });
            EXPECT_TRUE(amongThem) << describe(*answer) << " is heard after the words of "
                                   << between.toStdString() << ", whose answers all come after its own";
        }
    }
}

class HeardInOrder : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { preview = std::make_unique<Preview>(); }
    static void TearDownTestSuite() { preview.reset(); }

    static std::unique_ptr<Preview> preview;
};

std::unique_ptr<Preview> HeardInOrder::preview;

TEST_P(HeardInOrder, OfEveryQuestionUnmarkedAndMarked) {
    for (const Question* question : questionsMatching(GetParam())) {
        for (const std::uint64_t seed : {1, 8, 141, 777, 2027, 40961}) {
            for (const char* answered : {"", "right", "wrong"}) {
                const std::string name = questionName(*question);
                SCOPED_TRACE(fmt::format("{} at seed {}, {}", name, seed, *answered ? answered : "unmarked"));
                show(*preview, {.subject = name, .seed = seed, .answered = answered});
                const Tree tree = accessibleTree(preview->window());
                expectGivenValuesSaidOnceBeforeTheirBoxes(tree);
                expectVerdictsAfterTheirAnswers(tree);
                expectFiguresWithTheirParts(tree);
                expectEachPartsWordsBeforeItsAnswers(tree);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Units, HeardInOrder, testing::Values("H1", "H2", "H3", "F1", "F2", "F3"),
                         [](const auto& unit) { return unit.param; });

}  // namespace
}  // namespace tickmark::inspect
