// The rows that both tiers' tables have. A tier may have its own notes for one.
#pragma once

#include "catalogue/catalogue.h"

namespace tickmark::twins {

// Each function here returns a fresh Question by value, so the catalogue can fill in unit, number,
// id and screen for one tier's copy without touching the other's. The notes panel is kept as a
// view, so the text passed in must outlive the tables, as a string literal does.
inline Question twoWayTables(std::string_view notesPanel) {
    return {"Two-way tables", notesPanel, {{8, "Complete and use a two-way table"}}};
}

// The order of these skills matters to the strand table, which counts the middle one as Number and
// the other two as Data. They are skills 8 to 10 in Foundation unit 1 and 2 to 4 in Higher unit 1,
// so the Number ones are 9 and 3.
inline Question probabilityAndRelativeFrequency(std::string_view notesPanel) {
    return {"Probability and relative frequency",
            notesPanel,
            {{1, "Describe a probability in words"},
             {1, "Find a number of outcomes from a probability"},
             {1, "Use relative frequency"}}};
}

// The six marks are stored as two entries of up to 3, one for each skill.
inline Question stemAndLeafDiagrams(std::string_view notesPanel) {
    return {"Stem-and-leaf diagrams",
            notesPanel,
            {{3, "Draw an ordered stem-and-leaf diagram"}, {3, "Find the mode, median and range"}}};
}

// One mark to each skill, so the analysis can tell the four apart. They are skills 14 to 17 in
// Foundation unit 1 and 10 to 13 in Higher unit 1.
inline Question scatterGraphs(std::string_view notesPanel) {
    return {"Scatter graphs",
            notesPanel,
            {{1, "Name the type of correlation"},
             {1, "Choose a line of best fit"},
             {1, "Spot an outlier"},
             {1, "Estimate from a line of best fit"}}};
}

// All five count as Number, although the skills around them in unit 1 are Data: 18 to 22 in
// Foundation and 14 to 18 in Higher. A sixth skill here would move the strand ranges of both
// tiers.
inline Question percentagesRatioAndBestBuys(std::string_view notesPanel) {
    return {"Percentages, ratio and best buys",
            notesPanel,
            {{1, "Write one amount as a percentage of another"},
             {1, "Increase an amount by a percentage"},
             {1, "Find a percentage of an amount"},
             {1, "Write a three-part ratio"},
             {1, "Decide which is the better buy"}}};
}

// Part 2 must come directly after this row in a unit, because a second part finds its first by
// going back one screen.
inline Question frequencyPolygonsPart1(std::string_view notesPanel) {
    return {"Frequency polygons, part 1",
            notesPanel,
            {{4, "Find the points of a frequency polygon"}},
            Role::FirstPart};
}

// The role keeps this part out of the starting questions and sends a start on it back to part 1.
// Its two skills are still numbered and marked as its own.
inline Question frequencyPolygonsPart2(std::string_view notesPanel) {
    return {"Frequency polygons, part 2",
            notesPanel,
            {{2, "Estimate means from frequency polygons"}, {1, "Compare two frequency polygons"}},
            Role::SecondPart};
}

inline Question estimatedMean(std::string_view notesPanel) {
    return {"Estimated mean", notesPanel, {{3, "Estimate the mean of a grouped table"}}};
}

// Skills 5 to 7 in Foundation unit 2, worth 2 + 1 + 2 = 5 marks.
inline Question calculatingAndRounding(std::string_view notesPanel) {
    return {"Calculating and rounding",
            notesPanel,
            {{2, "Use a known product to multiply and divide"},
             {1, "Follow the order of operations"},
             {2, "Round to decimal places and significant figures"}}};
}

// Skills 8 to 10 in Foundation unit 2, inside the Number range 1 to 13.
inline Question factorsMultiplesAndPrimes(std::string_view notesPanel) {
    return {"Factors, multiples and primes",
            notesPanel,
            {{2, "Recognise factors and multiples"},
             {1, "Write a number as a product of its prime factors"},
             {2, "Find the HCF and LCM of two numbers"}}};
}

// In Foundation unit 2 these are skills 17 to 20, where Number takes up again after the algebra of
// 14 to 16.
inline Question ratioAndProportion(std::string_view notesPanel) {
    return {"Ratio and proportion",
            notesPanel,
            {{1, "Write one part of a ratio as a fraction"},
             {1, "Write a ratio in the form 1 : m : n"},
             {1, "Share an amount in a ratio"},
             {1, "Scale quantities in proportion"}}};
}

// The longest list of skills here: six entries worth 8 marks, numbered 24 to 29 in Foundation unit
// 2.
inline Question fractions(std::string_view notesPanel) {
    return {"Fractions",
            notesPanel,
            {{1, "Compare two fractions"},
             {2, "Convert between mixed numbers and improper fractions"},
             {1, "Add fractions with the same denominator"},
             {1, "Subtract fractions with different denominators"},
             {2, "Multiply and divide fractions"},
             {1, "Add mixed numbers"}}};
}

// Skill 33 of Foundation unit 2 is the first of these, and from there to the unit's end every
// skill counts as Algebra.
inline Question solvingEquations(std::string_view notesPanel) {
    return {"Solving equations",
            notesPanel,
            {{2, "Solve linear equations, including with brackets"},
             {1, "Solve an equation with the unknown on both sides"},
             {1, "Find both solutions by taking a square root"},
             {1, "Solve an equation from a graph"}}};
}

// Shares are weighed by marks and not by skills, so the middle skill makes up 4 of this question's
// 6.
inline Question sequences(std::string_view notesPanel) {
    return {"Sequences",
            notesPanel,
            {{1, "Continue a matchstick pattern"},
             {4, "Find the next term of a sequence"},
             {1, "Find the 100th term of a linear sequence"}}};
}

inline Question distanceTimeGraphs(std::string_view notesPanel) {
    return {"Distance–time graphs",
            notesPanel,
            {{2, "Interpret a distance–time graph"}, {1, "Find a speed from a distance–time graph"}}};
}

inline Question inequalities(std::string_view notesPanel) {
    return {"Inequalities",
            notesPanel,
            {{2, "Read an inequality from a number line"}, {3, "Solve linear inequalities"}}};
}

// Three skills worth 2 + 2 + 1 = 5 marks. A skill added here moves up the number of every later
// skill in a unit that uses this row.
inline Question anglesAndPartsOfACircle(std::string_view notesPanel) {
    return {"Angles and parts of a circle",
            notesPanel,
            {{2, "Use the interior and exterior angles of polygons"},
             {2, "Find angles on parallel lines"},
             {1, "Name the parts of a circle"}}};
}

inline Question areaAndCircumference(std::string_view notesPanel) {
    return {"Area and circumference",
            notesPanel,
            {{4, "Find areas of simple shapes and circles"}, {1, "Find a radius from a circumference"}}};
}

// The sector's area and perimeter share one skill, so one stored mark from 0 to 2 covers both.
inline Question compoundAreasAndSectors(std::string_view notesPanel) {
    return {"Compound areas and sectors",
            notesPanel,
            {{1, "Find the area of a compound shape"}, {2, "Find the area and perimeter of a sector"}}};
}

inline Question transformations(std::string_view notesPanel) {
    return {"Transformations",
            notesPanel,
            {{3, "Recognise and describe reflections and rotations"},
             {2, "Find the volume and surface area of an enlarged cube"}}};
}

// The three conversions are stored as a single mark, so the analysis cannot show which of them was
// lost.
inline Question bearingsAndMeasures(std::string_view notesPanel) {
    return {"Bearings and measures",
            notesPanel,
            {{1, "Find a back bearing"},
             {3, "Convert units of length, area and capacity"},
             {1, "Work out an average speed"}}};
}

// With a single skill, the whole question is stored as one mark out of 3.
inline Question trialAndImprovement(std::string_view notesPanel) {
    return {"Trial and improvement", notesPanel, {{3, "Solve an equation by trial and improvement"}}};
}

inline Question constructionsAndLoci(std::string_view notesPanel) {
    return {"Constructions and loci", notesPanel, {{2, "Recognise constructions and loci"}}};
}

}  // namespace tickmark::twins
