/*
 * Builds one mark of a question through chained setters, then judges answers against what they
 * stored. The main rule, or the stored keys where no rule is set, is tried first, then the second
 * rule, then the follow-through rule; one success is enough. The shown answer comes from the form
 * with its keys filled in, unless showing() has replaced it. Setters that look up boxes by
 * position need those boxes placed first.
 */
#include "sheet/part.h"

#include <algorithm>

#include "sheet/rules.h"

namespace tickmark {
namespace {

// The form of an answer with each key in its box's place.
Markup filledIn(std::string form, const std::vector<Box>& boxes) {
    // An odd number of dollars before the box means that it stands inside maths. "$frac([a], 2)$"
    // with 1 shown for a gives "$frac(group(1), 2)$", while "x is [a]" gives "x is $1$". The
    // dollars go in as a pair, so the count stays right for later boxes.
    for (const Box& box : boxes) {
        const std::string name = Markup(box).source;
        const auto at = form.find(name);
        if (at == std::string::npos) continue;
        const bool inMaths = std::count(form.begin(), form.begin() + static_cast<long>(at), '$') % 2 == 1;
        form.replace(at, name.size(), inMaths ? "group(" + box.shown + ")" : "$" + box.shown + "$");
    }
    return form;
}

// The unit that a form writes after a box, as in "{} cm²" or "{}°": the rest of the form, or of its answer
// where a wide space parts it from the next, where that is a unit and no more. Words between two boxes, such
// as "and", join them rather than measure the first.
std::string unitAfter(std::string_view form, std::string_view box) {
    const auto at = form.find(box);
    if (at == std::string_view::npos) return {};
    std::string_view rest = form.substr(at + box.size());
    for (const std::string_view wideSpace : {"\u2002", "\u2003"}) rest = rest.substr(0, rest.find(wideSpace));
    rest = trimmed(rest);
    // Signs such as °, ² and % are the only characters beyond ASCII letters that a unit is written with.
    const auto isUnitCharacter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/' || c == ' ' || c == '%' ||
               static_cast<unsigned char>(c) >= 0x80;
    };
    // An empty rest passes and means no unit. In "[a] and [b]" the second box's bracket fails the
    // test, so "and" is not taken for one.
    return std::ranges::all_of(rest, isUnitCharacter) ? std::string(rest) : std::string();
}

// The sign of money that a form writes before a box, as in "£{}": a sum of money is shown and said with it.
std::string_view moneySignBefore(std::string_view form, std::string_view box) {
    std::string_view before = form.substr(0, form.find(box));
    while (before.ends_with(' ')) before.remove_suffix(1);
    for (const std::string_view sign : {"£", "€"}) {
        if (before.ends_with(sign)) return sign;
    }
    return {};
}

}  // namespace

void Part::takeUnitsFromForm() {
    for (Box& box : boxes_) {
        // A unit already set on the box wins. The form must be stored before this runs.
        if (box.unit.empty()) box.unit = unitAfter(form_.source, Markup(box).source);
    }
}

Part::Part(int index, int skill, Markup prompt, std::string_view allowed)
    : index_(index), skill_(skill), prompt_(std::move(prompt)), allowed_(allowed) {}

Part& Part::fraction(const std::string& topBox, const std::string& bottomBox, const Fraction& key) {
    return answer("$frac({}, {})$", box(topBox, key.top), box(bottomBox, key.bottom))
        .rightWhen(isEqualFraction(topBox, bottomBox, key.value()));
}

// The last rightWhen() wins, so this rule replaces the one from fraction(): for a key of 1/2, −1
// over −2 is now refused.
Part& Part::fractionOfCounts(const std::string& topBox, const std::string& bottomBox, const Fraction& key) {
    return fraction(topBox, bottomBox, key)
        .rightWhen(isEqualFractionOfCounts(topBox, bottomBox, key.value()));
}

Part& Part::fractionInLowestTerms(const std::string& topBox, const std::string& bottomBox,
                                  const Number& key) {
    // A null rule sends judge() back to comparing each box with its key, so 2/4 is refused where
    // the key is 1/2.
    return fraction(topBox, bottomBox, Fraction::lowest(key)).rightWhen(nullptr);
}

Part& Part::choose(std::vector<Option> offered, int right) {
    selectAll(std::move(offered), {right});
    // This must follow selectAll(), which sets the flag to true.
    takesSeveral_ = false;
    return *this;
}

Part& Part::selectAll(std::vector<Option> offered, const std::vector<int>& right) {
    options_ = std::move(offered);
    // The options must be stored before this lookup. Positions count from 1, and at() throws for 0
    // or one past the end.
    for (const int position : right) rightOptions_.push_back(options_.at(position - 1).name);
    takesSeveral_ = true;
    return *this;
}

Part& Part::place(Box placed) {
    if (!placed.allowed) placed.allowed = allowed_;
    boxes_.push_back(std::move(placed));
    return *this;
}

Part& Part::place(Stepper placed) {
    steppers_.push_back(std::move(placed));
    return *this;
}

Part& Part::followingThrough(FollowedRule rule) {
    followed_ = std::move(rule);
    return *this;
}

Part& Part::followingThroughFraction(std::function<Fraction(const Earlier&)> own, Number shownBeside) {
    // The names are copied now, so two boxes must already be placed, or at() throws.
    return followingThrough(
        [own, shownBeside, top = boxes_.at(0).name, bottom = boxes_.at(1).name](const Earlier& earlier) {
            // A followed 3/12 with 4 shown beside it passes, since 3 and 7 both fit within 12;
            // with 10 beside it, 13 does not fit. A bottom of zero lets nothing in, so the values
            // are not compared.
            const Fraction fraction = own(earlier);
            const Quantity part = Quantity::partOf(fraction.bottom);
            return part.canBe(fraction.top) && part.canBe(fraction.top + shownBeside) &&
                   fractionOfCountsValue(earlier.own(top), earlier.own(bottom)) == fraction.value();
        });
}

Part& Part::rightWhen(Rule rule) {
    rule_ = std::move(rule);
    return *this;
}

Part& Part::alsoRightWhen(Rule rule) {
    secondRule_ = std::move(rule);
    return *this;
}

Part& Part::showing(Markup text) {
    shown_ = std::move(text);
    return *this;
}

Part& Part::revealing(Reveal when) {
    reveal_ = when;
    return *this;
}

Part& Part::below() {
    below_ = true;
    return *this;
}

Part& Part::inColumns(int count) {
    columns_ = count;
    return below();
}

Markup Part::tick() {
    // Asking for the markup also marks the tick as placed, so call this only where the markup is
    // used.
    hasOwnTick_ = true;
    return numbered("[#", index_) + "]";
}

Verdict Part::judge(const Answers& answers) const {
    const bool right = (rule_ ? rule_(answers) : matchesKeys(answers)) ||
                       (secondRule_ && secondRule_(answers)) ||
                       (followed_ && followed_(Earlier(answers, ownNames())));
    // The flag is kept apart from the text, which can be empty even when the answer is given away.
    const bool reveals = reveal_ == Reveal::Always || (reveal_ == Reveal::WhenWrong && !right);
    return {right, reveals ? shownAnswer() : Markup(), reveals};
}

void Part::addModelAnswer(Answers& answers) const {
    for (const Box& box : boxes_) answers.typed[box.name] = box.key;
    answers.chosen.insert(rightOptions_.begin(), rightOptions_.end());
    // Keys count states from 1, so a key of 3 is stored as two presses.
    for (const Stepper& stepper : steppers_) answers.presses[stepper.name] = stepper.key - 1;
}

bool Part::isRightOption(std::string_view name) const {
    return std::ranges::find(rightOptions_, name) != rightOptions_.end();
}

Markup Part::usualShown() const {
    return reveal_ == Reveal::Never ? Markup() : shownAnswer();
}

bool Part::matchesKeys(const Answers& answers) const {
    const auto holdsKey = [&](const Box& box) { return box.holdsKey(answers.text(box.name)); };
    // Both directions count: a wrong option chosen fails the part just as a right one missed does.
    const auto isAsItShouldBe = [&](const Option& option) {
        return answers.isChosen(option.name) == isRightOption(option.name);
    };
    const auto standsAtKey = [&](const Stepper& stepper) {
        return stepper.stateAfter(answers.pressesOf(stepper.name)) == stepper.key;
    };
    return std::ranges::all_of(boxes_, holdsKey) && std::ranges::all_of(steppers_, standsAtKey) &&
           std::ranges::all_of(options_, isAsItShouldBe);
}

std::vector<std::string> Part::boxNames() const {
    std::vector<std::string> names;
    for (const Box& box : boxes_) names.push_back(box.name);
    return names;
}

std::vector<std::string> Part::ownNames() const {
    std::vector<std::string> names = boxNames();
    // Steppers are left out, so a follow-through rule that names one throws.
    for (const Option& option : options_) names.push_back(option.name);
    return names;
}

// Options show nothing here: the right ones are ringed where they stand.
Markup Part::shownAnswer() const {
    if (shown_) return *shown_;
    if (form_.empty()) return {};
    if (boxes_.size() != 1) return filledIn(form_.source, boxes_);
    const Box& only = boxes_.front();
    // One box shows just its key and money sign, without the form's other words: "Cost: £[a]" with
    // 5 shown gives "£$5$".
    return std::string(moneySignBefore(form_.source, Markup(only).source)) + "$" + only.shown + "$";
}

}  // namespace tickmark
