// A journey between two villages: the back bearing, miles, square kilometres, the speed and the cost of fuel.
#include "units/common/measures.h"

namespace tickmark {

void villageJourney(Sheet& sheet, Draw& draw) {
    const int bearing = draw.integer(20, 150);
    // A multiple of 8 from 40 to 96 keeps the miles whole. The integer division below comes first
    // and leaves no remainder: 56 / 8 * 5 is 35.
    const int kilometres = 8 * draw.integer(5, 12);
    const int squareMetres = draw.integer(1'200'000, 99'999'999);
    const int minutes = 15 * draw.integer(1, 3);
    const int gallons = draw.integer(2, 5);
    const int pencePerLitre = draw.integer(100, 140);
    const auto input = [](int number, const Number& key, int places) {
        return box(numbered("bearingsinput", number), key).places(places).wide(5);
    };

    sheet.columns({2, 5});
    sheet.text("A and B are two villages.");
    sheet.figure(bearingDiagram(bearing));
    sheet.table({{"Conversions"}, {"5 miles = 8 km"}, {"1 gallon = 4.5 litres"}});

    sheet.nextColumn();
    // The bearing is at most 150, so adding 180 gives 200 to 330 and never needs wrapping at 360.
    sheet.part(firstSkill, "The bearing of B from A is {} degrees. What is the bearing of A from B?", bearing)
        .answer("{}°", input(1, bearing + 180, 0));
    sheet.part(secondSkill, "A is {}km from B. What is this in miles?", kilometres)
        .answer("{} miles", input(2, kilometres / 8 * 5, 0));
    // A square kilometre is 1,000,000 square metres, so 2,340,000 becomes 2.34, asked for as 2.3.
    sheet
        .part(secondSkill,
              "Village A has an area of {} square metres. What is this in square kilometres, to 1 decimal "
              "place?",
              squareMetres)
        .answer("{} km²", input(3, Number(squareMetres, 1'000'000), 1));
    // The minutes are turned into a fraction of an hour before dividing: 45 minutes make 105/60 =
    // 1.75 hours, and 56 km take 56 / 1.75 = 32 km/h.
    sheet
        .part(thirdSkill,
              "The journey from A to B takes 1 hour and {} mins. What is the average speed in "
              "**kilometres** per hour, to 1 decimal place?",
              minutes)
        .answer("{} km/h", input(4, kilometres / Number(60 + minutes, 60), 1));
    // Gallons become litres, then pence, then pounds: 3 gallons are 13.5 litres, which at 120p
    // cost 1620p, or £16.20.
    sheet
        .part(secondSkill,
              "The journey uses {} gallons of fuel, at {}p per litre. What does it cost in pounds, to the "
              "nearest penny?",
              gallons, pencePerLitre)
        .answer("£ {}", input(5, gallons * 4.5_n * pencePerLitre / 100, 2));
}

}  // namespace tickmark
