// Room for boxes, options and buttons. The controls themselves are QML items; only an option's contents are
// painted.
#include <algorithm>

#include "sheet/spoken_words.h"
#include "ui/typeset/setters.h"

namespace tickmark::typeset {
namespace {

constexpr qreal optionGap = 8;
constexpr qreal optionPadding = 10;
constexpr qreal indicatorRoom = 32;

QSizeF boxSize(const Box& box, const Context& context, qreal fontSize) {
    using enum Context::Depth;
    const int usual = !box.value.exists() ? 8 : context.depth == Line ? 5 : context.depth == Fraction ? 3 : 2;
    const int length = static_cast<int>(box.key.size());
    // A long key takes the next size up, so that a box does not give away the length of its answer.
    const int characters = box.width > 0     ? std::max(box.width, length)
                           : length <= usual ? usual
                                             : (length + 3) / 4 * 4;
    const qreal shrink = context.depth == Line ? 0 : context.depth == Fraction ? 3 : 6;
    return {std::round(characters * fontSize * 0.62 + (context.depth == Index ? 12 : 16)),
            std::max(22.0, context.spacing.boxHeight - shrink)};
}

// Whether the words beside a box say anything, as "x =" or "cm" do and ":" does not.
bool saysSomething(const QString& words) {
    return std::ranges::any_of(words, [](QChar character) {
        return character.isLetterOrNumber() || QStringView(u"£€%°").contains(character);
    });
}

// Each phrase a clause of its own, after a comma or, if a sentence has ended, a space. Only our own words are
// given a capital: the page's might be maths, and are begun as a sentence without one.
struct Phrase {
    QString words;
    bool isOurs = false;
};

// A currency sign before a box says what the number is in, as a unit after it does: "in pounds", where a
// reader would end the name on a bare "pound".
Phrase phraseBefore(const QString& before) {
    if (before == "pounds") return {"in pounds", true};
    if (before == "€") return {"in euros", true};
    return {before};
}

QString joined(const std::vector<Phrase>& phrases) {
    QString result;
    for (const Phrase& phrase : phrases) {
        if (phrase.words.isEmpty()) continue;
        const bool sentenceEnds = result.endsWith('.') || result.endsWith('?') || result.endsWith('!');
        const bool capital = sentenceEnds && phrase.isOurs;
        const bool runsOn = sentenceEnds || result.endsWith(':');
        if (!result.isEmpty()) result += runsOn ? " " : ", ";
        result += capital        ? phrase.words.left(1).toUpper() + phrase.words.mid(1)
                  : sentenceEnds ? QString::fromStdString(startingSentence(phrase.words.toStdString()))
                                 : phrase.words;
    }
    return result;
}

QString withLetterOf(const Part& part, const Context& context, const QString& words) {
    const auto index = static_cast<std::size_t>(part.index());
    const QString letter =
        context.letters && index < context.letters->size() ? context.letters->at(index) : "";
    return (spokenLetter(letter) + " " + words).trimmed();
}

// As a student reads the box on the page: its part's letter, its question or its cell's headings, what it
// holds or its place in the maths, and the words on either side of it. A box that nothing names but its count
// among its part's boxes is a fault of the question, which must say what it holds.
QString boxDescription(const Part& part, const Box& box, const Context& context, QStringList& faults) {
    const bool isNamedAlone = !box.description.empty() || !context.cell.isEmpty();
    const auto withLetter = [&](const QString& words) { return withLetterOf(part, context, words); };
    std::vector<Phrase> phrases;
    phrases.push_back({!box.description.empty()  ? spoken(box.description)
                       : !context.cell.isEmpty() ? context.cell
                       : part.prompt().empty()   ? context.subject
                                                 : spoken(part.prompt())});
    // A box's own description says all that it needs to.
    if (!box.description.empty()) return withLetter(joined(phrases));
    const QString place = box.role.empty() ? context.place : spoken(box.role);
    if (!place.isEmpty()) phrases.push_back({place, true});
    if (saysSomething(context.before)) phrases.push_back(phraseBefore(context.before));
    if (place.isEmpty() && !saysSomething(context.before) && !isNamedAlone && part.boxes().size() > 1) {
        const auto number = &box - part.boxes().data() + 1;
        phrases.push_back({QString("box %1 of %2").arg(number).arg(part.boxes().size()), true});
        faults << QString("%1 is named only by its count").arg(box.name.c_str());
    }
    // What it holds says more than the sign that joins it to the next box, as a ratio's "to" does.
    if (saysSomething(context.after) && (box.role.empty() || !context.afterReachesBox))
        phrases.push_back({"followed by " + context.after, true});
    return withLetter(joined(phrases));
}

// What an option shows, to the right of its indicator.
Drawing setContents(const Option& option, const Context& context, qreal width) {
    Drawing caption = setText(option.caption, context, width - indicatorRoom - optionPadding);
    if (!option.picture) return caption;
    Drawing picture = setFigure(*option.picture, context);
    std::erase_if(picture.controls,
                  [](const Control& control) { return control.kind == Control::Kind::Picture; });
    const qreal widest = std::max(picture.width, caption.width);
    Drawing result;
    for (Drawing* next : {&picture, &caption}) {
        if (next->height() > 0) result.stack(std::move(*next), 6, (widest - next->width) / 2);
    }
    return result;
}

// How far the badge of a revealed option reaches into its card, and above it, with a pixel to spare.
qreal badgeReach() {
    return badgeOn({}).bottom() + 1;
}

// In whole pixels, so that cards of one size are drawn alike wherever they stand. The contents, centred, keep
// clear of the badge.
QSizeF naturalSize(const Option& option, const Drawing& contents, const Context& context) {
    const qreal padding = std::max(option.picture ? 16.0 : 10.0, 2 * badgeReach());
    return {std::ceil(contents.width + indicatorRoom + optionPadding + 2),
            std::ceil(std::max(context.spacing.boxHeight + 2, contents.height() + padding))};
}

Drawing framed(const Option& option, Drawing contents, QSizeF size, const Context& context) {
    const qreal middle = -context.axis();
    Drawing result{size.width(), size.height() / 2 - middle, size.height() / 2 + middle};
    const qreal spare = option.picture ? size.width() - naturalSize(option, contents, context).width() : 0;
    const QPointF at(indicatorRoom + spare / 2, middle + (contents.ascent - contents.descent) / 2);
    result.place(std::move(contents), at);

    QString description = spoken(option.caption);
    if (option.picture) description = (description + " " + spoken(option.picture->description)).trimmed();
    result.controls.push_back({Control::Kind::Option, result.bounds(), description, option.name.c_str()});
    return result;
}

}  // namespace

Drawing setBox(const Part& part, const Box& box, const Context& context) {
    constexpr qreal margin = 2;
    const qreal fontSize = context.depth == Context::Depth::Index ? 13 : context.spacing.fontSize;
    const QSizeF size = boxSize(box, context, fontSize);
    const QRectF bounds({margin, -context.axis() - size.height() / 2}, size);

    Drawing result{size.width() + 2 * margin, -bounds.top(), bounds.bottom()};
    result.controls.push_back({Control::Kind::Box, bounds, boxDescription(part, box, context, result.faults),
                               box.name.c_str(), fontSize});
    if (!part.hasOwnTick() && &box == &part.boxes().back()) result.append(setVerdict(part, context));
    if (part.correctsInPlace()) result.append(setCorrection(part, box, context));
    result.reserve = result.width - size.width() - 2 * margin;
    return result;
}

// What an option answers, which names its part's options as one group: a reader hears it on entering them,
// and then each option as itself.
QString questionOf(const Part& part, const Context& context) {
    return withLetterOf(part, context, part.prompt().empty() ? context.subject : spoken(part.prompt()));
}

Drawing setOption(const Option& option, const Context& context) {
    Drawing result;
    if (option.isPoint) {
        constexpr qreal radius = 12;
        result = {2 * radius, radius, radius};
        result.controls.push_back(
            {Control::Kind::Point, result.bounds(), spoken(option.caption), option.name.c_str()});
    } else {
        Drawing contents = setContents(option, context, unlimited);
        const QSizeF size = naturalSize(option, contents, context);
        result = framed(option, std::move(contents), size, context);
    }
    if (const Part* part = context.page->sheet->findOption(option.name).part)
        result.controls.back().question = questionOf(*part, context);
    return result;
}

Drawing setStepper(const Part& part, const Stepper& stepper, const Context& context) {
    const Answers* answers = context.page->answers;
    Drawing result = setFigure(
        stepper.picture(stepper.stateAfter(answers ? answers->pressesOf(stepper.name) : 0)), context);
    // The button says what its picture shows, and where; the picture would say it again, and say it alone.
    std::erase_if(result.controls,
                  [](const Control& control) { return control.kind == Control::Kind::Picture; });
    const qreal pictureWidth = result.width;
    const qreal side = context.spacing.boxHeight - 4;
    Drawing button{side, context.axis() + side / 2, side / 2 - context.axis()};
    // Once marked the button adds nothing, and is called by what it counts, as the cells beside it are.
    const bool isFrozen = context.page->marking && !context.cell.isEmpty();
    const QString name = isFrozen                      ? context.cell
                         : stepper.description.empty() ? context.subject + ": add one"
                                                       : spoken(stepper.description);
    button.controls.push_back({Control::Kind::StepButton, button.bounds(), name, stepper.name.c_str()});
    result.place(std::move(button), {pictureWidth + 6, 0});
    result.append(setTick(part, context));
    result.reserve = result.width - pictureWidth;
    return result;
}

Drawing setAnimation(const Animation& film, const Context& context) {
    constexpr qreal buttonRoom = 124;
    const Drawing still = setFigure(film.frame(0), context);
    Drawing result{still.width + buttonRoom, still.ascent, still.descent};
    result.controls.push_back({.kind = Control::Kind::Animation,
                               .bounds = result.bounds(),
                               .description = spoken(film.title),
                               .name = film.name.c_str(),
                               .details = spoken(film.description)});
    return result;
}

Drawing setOptions(const Part& part, const Context& context, qreal width) {
    const int columns = part.columns();
    const qreal room = columns > 0 ? (width - (columns - 1) * optionGap) / columns - 2 : unlimited;
    std::vector<Drawing> cells;
    QSizeF largest;
    for (const Option& option : part.offered()) {
        cells.push_back(setContents(option, context, room));
        largest = largest.expandedTo(naturalSize(option, cells.back(), context));
    }
    const QString question = questionOf(part, context);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Option& option = part.offered()[index];
        const QSizeF own = naturalSize(option, cells[index], context);
        const QSizeF size(columns > 0 || option.picture ? largest.width() : own.width(),
                          columns == 1 ? own.height() : largest.height());
        cells[index] = framed(option, std::move(cells[index]), size, context);
        cells[index].controls.back().question = question;
    }
    const qreal rowWidth = columns > 0 ? columns * (largest.width() + optionGap) : width;
    // A row of cards stands clear of the badges on the row below.
    return setFlowing(std::move(cells), rowWidth, optionGap,
                      std::max(badgeReach(), std::min(optionGap, context.spacing.gap)));
}

}  // namespace tickmark::typeset
