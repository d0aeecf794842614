/*
 * Holds a run's questions beside their scores and words its result. Both lists have the same
 * length and order, and position_, counted from 1, picks the entry in each. The questions are
 * pointers, so what questionWithId points to must outlive the run.
 */
#include "menu/test_run.h"

namespace tickmark {

TestRun::TestRun(Tier tier, const std::vector<int>& ids) : scores_(ids.size()) {
    for (const int id : ids) questions_.push_back(questionWithId(tier, id));
}

const Question* TestRun::current() const {
    return position_ <= length() ? questions_[position_ - 1] : nullptr;
}

Score TestRun::score() const {
    // A question not yet recorded adds 0 marks out of 0.
    Score sum;
    for (const Score& score : scores_) {
        sum.marks += score.marks;
        sum.total += score.total;
    }
    return sum;
}

long long roundedShare(long long marks, int total, int parts) {
    // Adding half the divisor rounds in whole numbers: 7 marks of 9 in 1000 parts is 14009 / 18,
    // so 778, which percentageText writes as 77.8%.
    return total > 0 ? (2 * parts * marks + total) / (2 * total) : 0;
}

std::string resultsSentence(int questions) {
    return "From answering a total of " + std::to_string(questions) +
           (questions == 1 ? " question" : " questions") + ", you scored:";
}

std::string percentageText(Score score) {
    const long long tenths = roundedShare(score.marks, score.total, 1000);
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10) + '%';
}

std::string feedbackFor(Score score) {
    // Multiplying out avoids a rounded percentage: 7 of 9 reaches 75, as 700 >= 675, but not 90.
    const auto reaches = [score](int percent) { return 100 * score.marks >= percent * score.total; };
    if (reaches(90)) return "Outstanding! You have performed brilliantly";
    if (reaches(75)) return "Excellent! You are mastering the core skills";
    if (reaches(40)) return "Great work, but more revision is required";
    return "Unfortunately, a lot more revision is required";
}

}  // namespace tickmark
