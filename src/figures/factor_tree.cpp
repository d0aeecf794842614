#include "figures/factor_tree.h"

namespace tickmark {

Figure factorTree(const std::vector<Markup>& toSplit, const std::vector<Markup>& primes, double ringRadius) {
    Figure tree(fmt::format("A factor tree for {}, with its primes ringed", plainText(toSplit.front())));
    tree.pixelsPerUnit(1);
    const auto branch = [&](Point from, double side, const Markup& text, bool isPrime) {
        const Point to = from + Point(2.4 * side, -2.3) * ringRadius;
        const Point clearance = (to - from).unit() * ringRadius;
        tree.line(from + clearance, to - clearance);
        if (isPrime)
            tree.circle(to, ringRadius, {.line = Ink::Accent, .fill = Ink::Accent, .fillOpacity = 0.08});
        tree.label(to, text);
        return to;
    };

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
