// Complete a table of tallies, pictograms and frequencies; then its mode and a fraction.
#include <algorithm>
#include <array>

#include "figures/tallies.h"
#include "sheet/rules.h"
#include "units/unit_questions.h"

namespace tickmark {
namespace {

constexpr int mostStrokes = 15;
constexpr int mostSymbols = 14;

// Each is two symbols more than the one before if it would otherwise equal it, so the third is the greatest.
std::array<int, 3> drawFrequencies(Draw& draw, int halvesPerSymbol) {
    std::array symbols{draw.integer(2, 3), draw.integer(2, 4), draw.integer(5, 7)};
    const auto frequency = [&](int row) { return symbols[row] * halvesPerSymbol / 2; };
    for (const int row : {1, 2}) {
        if (frequency(row) == frequency(row - 1)) symbols[row] = symbols[row - 1] + 2;
    }
    return {frequency(0), frequency(1), frequency(2)};
}

}  // namespace

void talliesAndPictograms(Sheet& sheet, Draw& draw) {
    const int halvesPerSymbol = draw.integer(1, 2);
    const auto [cheese, ham, pepper] = drawFrequencies(draw, halvesPerSymbol);
    const auto symbolsFor = [=](int pizzas) { return 2 * pizzas / halvesPerSymbol; };
    const auto tallyOf = [](int count) { return tally(count, mostStrokes); };
    const auto pictogramOf = [](int count) { return pictogram(count, mostSymbols); };

    const std::array pizzas{"Cheese", "Ham", "Pepper"};
    const auto addsTo = [&](int row, const char* what) {
        return fmt::format("{}: add one to the {}", pizzas[row], what);
    };
    const Stepper hamTally{"tally2.tallynext", ham, mostStrokes, tallyOf, addsTo(1, "tally")};
    const Stepper pepperTally{"tally3.tallynext", pepper, mostStrokes, tallyOf, addsTo(2, "tally")};
    const Stepper hamPictogram{"pictonext", symbolsFor(ham), mostSymbols, pictogramOf,
                               addsTo(1, "pictogram")};
    const Box pepperFrequency = box("freqinput3", pepper).wide(3);
    for (const Stepper& stepper : {hamTally, pepperTally, hamPictogram})
        sheet.placedPart(firstSkill, stepper);
    sheet.placedPart(firstSkill, {pepperFrequency});

    sheet.task("The table shows the pizzas eaten at a party. Complete it.");
    sheet.hint("Each **+** button adds one. If you go too far, keep pressing and it starts again from one.");
    sheet.table(
        {{"Row", "Pizza", "Tally",
          fmt::format("Pictogram\nKey: {} = {} pizza", sheet.embed(pictogram(1, 1)),
                      Number(halvesPerSymbol, 2)),
          "Frequency"},
         {1, pizzas[0], sheet.embed(tallyOf(cheese)), sheet.embed(pictogramOf(symbolsFor(cheese))), cheese},
         {2, pizzas[1], hamTally, hamPictogram, ham},
         {3, pizzas[2], pepperTally, sheet.embed(pictogramOf(symbolsFor(pepper))), pepperFrequency}});

    // The pepper row's pictogram shows its symbols, so there is at least one pepper pizza; and there are no
    // more than a row's tally can hold.
    const auto ownPepper = [](const Earlier& earlier) {
        return earlier.as(Quantity::countBetween(1, mostStrokes), "freqinput3");
    };
    // The mode follows from the student's own pepper count too: any row that then holds the most.
    sheet.part(secondSkill, "Which pizza is the mode? Give its **row number**.")
        .answer("Row {}", box("freqinput4", 3).wide(3))
        .followingThrough([=, cheese = cheese, ham = ham](const Earlier& earlier) {
            const Number pepper = ownPepper(earlier);
            const Number row = earlier.own("freqinput4");
            if (!pepper.exists() || !row.isWhole() || row < 1 || row > 3) return false;
            const std::array<Number, 3> counts{cheese, ham, pepper};
            return counts[*row.toInt() - 1] == *std::ranges::max_element(counts);
        });
    const auto ownShare = [=, cheese = cheese, ham = ham](const Earlier& earlier) {
        return Fraction{cheese, cheese + ham + ownPepper(earlier)};
    };
    sheet.part(thirdSkill, "What fraction of all the pizzas are in row 1?")
        .fractionOfCounts("freqinput5", "freqinput6", {cheese, cheese + ham + pepper})
        .followingThroughFraction(ownShare);
}

}  // namespace tickmark
