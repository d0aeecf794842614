// One run through a list of questions, and its result.
#pragma once

#include <string>
#include <vector>

#include "catalogue/catalogue.h"

namespace tickmark {

struct Score {
    int marks = 0;
    int total = 0;
};

class TestRun {
public:
    TestRun() = default;
    TestRun(Tier tier, const std::vector<int>& ids);

    int length() const { return static_cast<int>(questions_.size()); }
    int position() const { return position_; }  // counted from 1
    // Null once the run is over.
    const Question* current() const;
    void advance() { ++position_; }

    // The current question's marks. Recording them again replaces them, so a question counts once.
    void record(Score score) { scores_.at(position_ - 1) = score; }
    Score score() const;

private:
    std::vector<const Question*> questions_;
    std::vector<Score> scores_;
    int position_ = 1;
};

// The share of the marks, in so many parts to the whole, with halves rounded up: 100 parts give a percentage.
long long roundedShare(long long marks, int total, int parts);

std::string resultsSentence(int questions);
std::string percentageText(Score score);  // "77.8%"
std::string feedbackFor(Score score);

}  // namespace tickmark
