/*
 * Turns a tier, a random source and the student's marks into question ids, with nothing kept
 * between calls. Pairs are completed by wholeQuestion, which needs the two parts of a pair to have
 * neighbouring ids, the first part's being the lower.
 */
#include "menu/choosing.h"

#include <numeric>

#include "shell/text.h"

namespace tickmark {
namespace {

constexpr std::size_t testLength = 5;

// The question on its own, or both parts of its pair.
std::vector<int> wholeQuestion(Tier tier, int id) {
    switch (questionWithId(tier, id)->role) {
        case Role::FirstPart: return {id, id + 1};
        case Role::SecondPart: return {id - 1, id};
        default: return {id};
    }
}

// Empty as soon as one skill's mark can't be read as a number, so a question is compared only on a
// full set of marks.
std::optional<double> shareOfMarks(const Question& question, const StoredMarks& marks) {
    double sum = 0;
    for (const int skill : questionSkills(question)) {
        const auto mark = leadingInteger(marks.at(question.unit->number - 1).value(skill - 1));
        if (!mark) return std::nullopt;
        sum += *mark;
    }
    return sum / questionMarkTotal(question);
}

// A drawn number leaves the pool, so none comes twice: with count 3, the picks 1, 0, 0 give 2, 1,
// 3.
std::vector<int> shuffledNumbers(int count, const Pick& pick) {
    std::vector<int> pool(count);
    std::iota(pool.begin(), pool.end(), 1);
    std::vector<int> shuffled;
    while (!pool.empty()) {
        const auto picked = pool.begin() + pick(static_cast<int>(pool.size()));
        shuffled.push_back(*picked);
        pool.erase(picked);
    }
    return shuffled;
}

}  // namespace

int randomQuestion(Tier tier, const Pick& pick) {
    const std::vector<int> ids = startingQuestions(tier);
    return ids.at(pick(static_cast<int>(ids.size())));
}

int questionOfTheDay(Tier tier, const StoredMarks& marks, const Pick& pick) {
    std::optional<int> weakest;
    // Starting at 1 with a strict comparison passes over full marks, and the first of equal shares
    // wins.
    double lowestShare = 1;
    for (const int id : startingQuestions(tier)) {
        const auto share = shareOfMarks(*questionWithId(tier, id), marks);
        if (share && *share < lowestShare) {
            lowestShare = *share;
            weakest = id;
        }
    }
    return weakest ? *weakest : wholeQuestion(tier, 1 + pick(questionCount(tier))).front();
}

std::vector<int> fiveQuestions(Tier tier, const Pick& pick) {
    for (;;) {
        const std::vector<int> shuffled = shuffledNumbers(questionCount(tier), pick);
        qCDebug(trace) << shuffled;
        std::vector<int> ids;
        while (ids.size() < testLength) {
            // The number of ids so far is also the place to draw from, so a pair skips one number.
            // Were 4 and 5 a pair, a shuffle starting 4, 9, 5 would give 4, 5, 4, 5, and the whole
            // draw is made again.
            for (const int id : wholeQuestion(tier, shuffled[ids.size()])) ids.push_back(id);
        }
        ids.resize(testLength);
        // Drawing both parts of one pair puts it in twice, less than once in a hundred tries.
        if (std::set(ids.begin(), ids.end()).size() == testLength) return ids;
    }
}

std::vector<int> tickedQuestions(Tier tier, const std::set<int>& ticked) {
    std::set<int> ids;
    for (const int id : ticked) {
        for (const int part : wholeQuestion(tier, id)) ids.insert(part);
    }
    return {ids.begin(), ids.end()};
}

}  // namespace tickmark
