#include "ui/typeset/audit/numbers.h"

#include <algorithm>
#include <map>

namespace tickmark::typeset {

QStringList sidesChanged(const std::vector<ScaleNumber>& numbers) {
    // An axis is known by the line that its ticks stand on.
    std::map<std::pair<bool, qint64>, std::vector<const ScaleNumber*>> axes;
    for (const ScaleNumber& number : numbers) {
        const qreal line = number.across ? number.tick.y() : number.tick.x();
        axes[{number.across, qRound64(line * 4)}].push_back(&number);
    }
    QStringList faults;
    for (const auto& [axis, onIt] : axes) {
        const auto sideOf = [across = axis.first](const ScaleNumber* number) {
            const qreal off = across ? number->ink.center().y() - number->tick.y()
                                     : number->ink.center().x() - number->tick.x();
            return off > 0;
        };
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
