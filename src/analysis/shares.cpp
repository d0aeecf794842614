/*
 * Adds up stored and available marks over ranges of skill numbers, then gives the one as a
 * percentage of the other. A unit is a single range from 1 to its last skill, while a strand is
 * gathered from a fixed table of ranges in one or more units. Both go through the same adding
 * step, so a missing or unreadable mark still adds its maximum to the total.
 */
#include "analysis/shares.h"

#include "menu/test_run.h"
#include "shell/text.h"

namespace tickmark {
namespace {

struct SkillRange {
    int first;
    int last = first;
};

struct Membership {
    Tier tier;
    Strand strand;
    int unit;
    std::vector<SkillRange> skills;
};

// Skill numbers count through a unit's questions in catalogue order, so adding, removing or moving
// a skill there means shifting the ranges here. A lone {5} is skill 5 only, since last defaults to
// first.
const std::vector<Membership>& memberships() {
    using enum Tier;
    using enum Strand;
    static const std::vector<Membership> table{
        {Foundation, Number, 1, {{5}, {9}, {18, 22}}},
        {Foundation, Number, 2, {{1, 13}, {17, 32}}},
        {Foundation, Algebra, 2, {{14, 16}, {33, 48}}},
        {Foundation, Algebra, 3, {{27, 30}}},
        {Foundation, Shape, 3, {{1, 26}, {31}}},
        {Foundation, Data, 1, {{1, 4}, {6, 8}, {10, 17}, {23, 27}}},
        {Higher, Number, 1, {{3}, {14, 18}, {30, 31}}},
        {Higher, Number, 2, {{1, 26}}},
        {Higher, Algebra, 2, {{27, 47}}},
        {Higher, Algebra, 3, {{19, 22}, {26, 27}, {31}, {37}, {40, 41}}},
        {Higher, Shape, 3, {{1, 18}, {23, 25}, {28, 30}, {32, 36}, {38, 39}, {42}}},
        {Higher, Data, 1, {{1, 2}, {4, 13}, {19, 29}}},
    };
    return table;
}

void add(Share& share, const Unit& unit, SkillRange skills, const StoredMarks& marks) {
    for (int skill = skills.first; skill <= skills.last; ++skill) {
        // Units and skills count from 1, but the lists of stored marks from 0.
        share.marks += leadingInteger(marks.at(unit.number - 1).value(skill - 1)).value_or(0);
        share.total += maximumMarks(unit, skill);
    }
}

}  // namespace

long long Share::percent() const {
    return roundedShare(marks, total, 100);
}

Share unitShare(const Unit& unit, const StoredMarks& marks) {
    Share share;
    add(share, unit, {1, static_cast<int>(unit.skills.size())}, marks);
    return share;
}

Share strandShare(Tier tier, Strand strand, const StoredMarks& marks) {
    Share share;
    for (const Membership& member : memberships()) {
        if (member.tier != tier || member.strand != strand) continue;
        for (const SkillRange skills : member.skills) add(share, unitOf(tier, member.unit), skills, marks);
    }
    return share;
}

}  // namespace tickmark
