/*
 * Checks which side of its axis a number stands on, whether it strays into another axis's numbers,
 * and how large it is set. The checks of place first gather the numbers into axes by direction and
 * tick line; the size check takes them one by one. The groups hold pointers into the caller's
 * list, so they are built afresh and dropped within each call.
 */
#include "ui/typeset/audit/numbers.h"

#include <algorithm>
#include <map>

#include "ui/theme.h"

namespace tickmark::typeset {

namespace {

// Each axis's numbers, by whether it runs across and by the line that their ticks stand on.
using Axes = std::map<std::pair<bool, qint64>, std::vector<const ScaleNumber*>>;

Axes axesOf(const std::vector<ScaleNumber>& numbers) {
    Axes axes;
    for (const ScaleNumber& number : numbers) {
        const qreal line = number.across ? number.tick.y() : number.tick.x();
        // Rounded to quarter pixels, so that tiny differences do not split an axis: ticks at 100
        // and 100.1 both give 400.
        axes[{number.across, qRound64(line * 4)}].push_back(&number);
    }
    return axes;
}

}  // namespace

bool inLineWith(const QRectF& band, bool bandAcross, const QRectF& ink) {
    // Closer than this to the band, a number reads as part of it.
    constexpr qreal apart = 6;
    // Near the band one way and centred within its span the other: by a row from 200 to 212 down
    // the page, a number whose top is at 217 is near, as 217 < 218, but counts only if its centre
    // lies between the row's ends.
    return bandAcross ? ink.top() < band.bottom() + apart && ink.bottom() > band.top() - apart &&
                            ink.center().x() > band.left() && ink.center().x() < band.right()
                      : ink.left() < band.right() + apart && ink.right() > band.left() - apart &&
                            ink.center().y() > band.top() && ink.center().y() < band.bottom();
}

QStringList numbersInAnotherAxisLine(const std::vector<ScaleNumber>& numbers) {
    const Axes axes = axesOf(numbers);
    QStringList faults;
    for (const auto& [axis, onIt] : axes) {
        // One number makes no row or column to be misread.
        if (onIt.size() < 2) continue;
        QRectF band;
        for (const ScaleNumber* number : onIt) band |= number->ink;
        for (const ScaleNumber& number : numbers) {
            // The band's own numbers are passed over here too, as they share its direction.
            if (number.across == axis.first || !inLineWith(band, axis.first, number.ink)) continue;
            faults << QString("the number \"%1\" stands in the %2 of the numbers \"%3\" to \"%4\"")
                          .arg(number.text, axis.first ? "row" : "column", onIt.front()->text,
                               onIt.back()->text);
        }
    }
    return faults;
}

QStringList numbersSetSmall(const std::vector<ScaleNumber>& numbers, qreal wordsSize) {
    const qreal least = std::max<qreal>(Theme::figureText, wordsSize);
    QStringList faults;
    for (const ScaleNumber& number : numbers) {
        if (number.size >= least) continue;
        faults << QString("the number \"%1\" is set at %2 pixels, smaller than the %3 of its figure's words")
                      .arg(number.text)
                      .arg(number.size)
                      .arg(least);
    }
    return faults;
}

QStringList sidesChanged(const std::vector<ScaleNumber>& numbers) {
    const Axes axes = axesOf(numbers);
    QStringList faults;
    for (const auto& [axis, onIt] : axes) {
        const auto sideOf = [across = axis.first](const ScaleNumber* number) {
            const qreal off = across ? number->ink.center().y() - number->tick.y()
                                     : number->ink.center().x() - number->tick.x();
            return off > 0;
        };
        // The first number sets the side, and one that differs is enough, so an axis gives at most
        // one fault. A number centred exactly on its tick's line counts as above or to the left.
        const auto other = std::ranges::find_if(
            onIt, [&](const ScaleNumber* number) { return sideOf(number) != sideOf(onIt.front()); });
        if (other != onIt.end()) {
            faults << QString("the numbers \"%1\" and \"%2\" stand on opposite sides of their axis")
                          .arg(onIt.front()->text, (*other)->text);
        }
    }
    return faults;
}

}  // namespace tickmark::typeset
