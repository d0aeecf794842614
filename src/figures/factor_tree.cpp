/*
 * Draws a factor tree from the top number down, and says its splits in words. The words and the
 * drawing walk the same two lists in separate loops, so a change to how the lists pair up belongs
 * in both.
 */
#include "figures/factor_tree.h"

#include <algorithm>

namespace tickmark {

Figure factorTree(const std::vector<Markup>& toSplit, const std::vector<Markup>& primes, double ringRadius) {
    Figure tree(fmt::format("A factor tree for {}, with its primes ringed", spokenText(toSplit.front())));
    tree.pixelsPerUnit(1);
    const auto branch = [&](Point from, double side, const Markup& text, bool isPrime) {
        const Point to = from + Point(2.4 * side, -2.3) * ringRadius;
        // Each branch stops one radius short of both centres, so it meets a ring at its rim.
        const Point clearance = (to - from).unit() * ringRadius;
        tree.line(from + clearance, to - clearance);
        if (isPrime)
            tree.circle(to, ringRadius, {.line = Ink::Accent, .fill = Ink::Accent, .fillOpacity = 0.08});
        tree.label(to, text);
        return to;
    };

    // A box on either list would leave a gap in the sentences, so one general sentence replaces
    // them.
    const auto holdsBox = [](const Markup& text) { return text.source.find('[') != std::string::npos; };
    if (std::ranges::any_of(toSplit, holdsBox) || std::ranges::any_of(primes, holdsBox)) {
        tree.describe(
            "Each number below it is a box: at each step, a ringed prime on the left, and the number "
            "left to split on the right");
    } else {
        for (std::size_t step = 0; step < toSplit.size(); ++step) {
            // The last split takes the final prime instead: 12, 6 with primes 2, 2, 3 ends in "6
            // splits into 2 and 3".
            const Markup& rest = step + 1 < toSplit.size() ? toSplit[step + 1] : primes.at(step + 1);
            tree.describe(fmt::format("{} splits into {} and {}", spokenText(toSplit[step]),
                                      spokenText(primes.at(step)), spokenText(rest)));
        }
    }

    Point fork;
    tree.label(fork, fmt::format("**${}$**", toSplit.front()));
    for (std::size_t step = 1; step <= toSplit.size(); ++step) {
        const bool isLast = step == toSplit.size();
        branch(fork, -1, primes.at(step - 1), true);
        fork = branch(fork, 1, isLast ? primes.at(step) : toSplit[step], isLast);
    }
    return tree;
}

}  // namespace tickmark
