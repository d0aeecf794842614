// Ticks, crosses and the right answers shown beside them.
#include <algorithm>
#include <map>

#include "ui/theme.h"
#include "ui/typeset/setters.h"

namespace tickmark::typeset {
namespace {

const Verdict* verdictOn(const Part& part, const Context& context) {
    const Marking* marking = context.page->marking;
    return marking ? &marking->verdicts.at(part.index()) : nullptr;
}

Drawing setAnyOnGreen(const Markup& answer, Context context) {
    if (answer.empty()) return {};
    constexpr qreal margin = 4;
    constexpr qreal padding = 6;
    context.depth = Context::Depth::Line;
    Drawing text = setText(answer, context.inColour(Theme::right).inBold().atSize(15));
    const qreal rise = context.axis() - context.atSize(15).axis();
    const QRectF patch = text.bounds().adjusted(0, -4, 2 * padding, 3).translated(margin, -rise);

    Drawing result{patch.right(), -patch.top(), patch.bottom()};
    result.shapes.push_back(roundedPatch(patch, 6, Theme::tint(Theme::right, 0.11F)));
    result.place(std::move(text), {margin + padding, -rise});
    return result;
}

// Only the size of the text round it changes it, unless it holds a box or a figure.
Drawing setOnGreen(const Markup& answer, const Context& context) {
    if (answer.source.find('[') != std::string::npos) return setAnyOnGreen(answer, context);
    return remembered(context.memo ? &context.memo->answersOnGreen : nullptr, {answer.source, context.size},
                      [&] { return setAnyOnGreen(answer, context); });
}

// The right answer in a box, as a screen reader says it: "minus 6.0", not "-6.0".
QString answerHere(const Box& box) {
    return "The answer here is " + spoken("$" + box.shown + "$");
}

// Shows one drawing in the room of another.
Drawing inRoomOf(const Drawing& room, Drawing shown) {
    shown.width = shown.reserve = room.width;
    shown.ascent = room.ascent;
    shown.descent = room.descent;
    return shown;
}

}  // namespace

Drawing setTick(const Part& part, const Context& context) {
    constexpr qreal margin = 5;
    constexpr qreal radius = 10;
    const QPointF centre(margin + radius, -context.axis());
    Drawing result{margin + 2 * radius, radius - centre.y(), radius + centre.y(), margin + 2 * radius};
    const Verdict* verdict = verdictOn(part, context);
    if (!verdict) return result;

    const auto draw = [&](std::initializer_list<QPointF> points) {
        result.shapes.push_back(stroke(points, Theme::paper, 2.1));
        result.shapes.back().path.translate(centre);
    };
    result.shapes.push_back(roundedPatch({centre - QPointF(radius, radius), centre + QPointF(radius, radius)},
                                         radius, verdict->right ? Theme::right : Theme::wrong));
    if (verdict->right) {
        draw({{-4.6, 0.3}, {-1.4, 3.6}, {4.6, -3.4}});
    } else {
        draw({{-3.6, -3.6}, {3.6, 3.6}});
        draw({{-3.6, 3.6}, {3.6, -3.6}});
    }
    // The options say the part's verdict too (see verdictWords), one of them after its own words.
    const bool saidByOptions = !part.offered().empty() && context.page->answers;
    const bool saidByControls = !part.boxes().empty() || !part.steppers().empty() || saidByOptions;
    result.describe(saidByControls ? Control::Kind::Tick : Control::Kind::Reading, verdictWords(*verdict));
    return result;
}

QRectF badgeOn(const QRectF& card) {
    constexpr qreal side = 16;
    constexpr qreal fromTheRight = 5;
    return {card.right() - fromTheRight - side, card.top() - side / 2, side, side};
}

QString verdictWords(const Verdict& verdict) {
    QString words = verdict.right ? "Right." : "Wrong.";
    if (!verdict.shown.empty()) words += " The answer is " + spoken(verdict.shown);
    return words;
}

QString verdictWords(const Part& part, const Verdict& verdict, const Box& box) {
    // The answer that the part shows is said once, by the box that it stands beside: said on every box of a
    // factor tree, it would be the whole tree each time.
    if (!part.correctsInPlace() && &box != &part.boxes().back()) return verdict.right ? "Right." : "Wrong.";
    QString words = verdictWords(verdict);
    if (part.correctsInPlace() && verdict.reveals) words += " " + answerHere(box);
    return words;
}

// Each option says what became of it. Whether an option left alone was the right one is told only where the
// part gives its answer away, and whether one of several chosen was right only then too. The part's verdict
// is said, as for every kind of part, by its last Tab stop, after what that says of itself: the last of
// several options, or the one stop of a choice of one, the option chosen or else the first.
QString verdictWords(const Part& part, const Verdict& verdict, const Option& option, const Answers& answers) {
    const bool told = verdict.right || verdict.reveals;
    const bool right = part.isRightOption(option.name);
    const bool chosen = answers.isChosen(option.name);
    const QString notChosen = told && right ? "Not chosen, but it is the right answer." : "Not chosen.";
    const QString words = !chosen                         ? notChosen
                          : !told || !part.takesSeveral() ? "Chosen."
                          : right                         ? "Chosen, and right."
                                                          : "Chosen, and wrong.";
    const auto chosenOne =
        std::ranges::find_if(part.offered(), [&](const Option& each) { return answers.isChosen(each.name); });
    const Option& lastStop = part.takesSeveral()                 ? part.offered().back()
                             : chosenOne != part.offered().end() ? *chosenOne
                                                                 : part.offered().front();
    if (&option != &lastStop) return words;
    const QString partVerdict = verdictWords(verdict);
    return words + " Altogether, " + partVerdict.left(1).toLower() + partVerdict.mid(1);
}

QString verdictWords(const Part& part, const Verdict& verdict, const Stepper& stepper) {
    QString words = &stepper == &part.steppers().back() ? verdictWords(verdict)
                    : verdict.right                     ? "Right."
                                                        : "Wrong.";
    if (verdict.reveals) {
        const QString key = spoken(stepper.picture(stepper.key).description);
        words += " The answer here is " + key.left(1).toLower() + key.mid(1) + ".";
    }
    return words;
}

Drawing setShownAnswer(const Part& part, const Context& context) {
    const Drawing room = setOnGreen(part.usualShown(), context);
    const Verdict* verdict = verdictOn(part, context);
    if (!verdict) return inRoomOf(room, {});
    // An answer made from the student's own entries can be any length; the usual one always fits.
    constexpr qreal leeway = 12;
    Drawing shown = setOnGreen(verdict->shown, context);
    return inRoomOf(room, shown.width <= room.width + leeway ? std::move(shown) : room);
}

Drawing setVerdict(const Part& part, const Context& context) {
    Drawing verdict = setTick(part, context);
    verdict.append(setShownAnswer(part, context));
    return verdict;
}

Drawing setCorrection(const Part& part, const Box& box, const Context& context) {
    Drawing key = setOnGreen("$" + box.shown + "$", context);
    // The box itself says it, with its verdict.
    // Boxes of one width keep one room, so that they line up down a table.
    const Drawing room{std::max(key.width, setOnGreen(std::string(box.width, '0'), context).width),
                       key.ascent, key.descent};
    const Verdict* verdict = verdictOn(part, context);
    return inRoomOf(room, verdict && verdict->reveals ? std::move(key) : Drawing());
}

}  // namespace tickmark::typeset
