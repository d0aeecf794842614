// Tables of answers whose marks were worked out by hand.
#pragma once

#include <string>
#include <vector>

#include "sheet/sheet.h"

namespace tickmark {

// The question as these draws make it, all of them used.
Sheet drawn(const char* question, const std::vector<double>& draws);

struct WorkedCase {
    const char* about;
    // Separated by spaces: name=text types into a box, and a name alone is pressed.
    std::string answers;
    // For each of the question's skills.
    std::vector<int> marks;
};

// The sheet that the question makes of these draws.
Sheet drawn(const char* question, const std::vector<double>& draws);

// Every case answers the question as these draws make it.
void expectMarks(const char* question, const std::vector<double>& draws,
                 const std::vector<WorkedCase>& cases);

// What the question says, and the right answers that a blank sheet shows, as one plain text.
std::string wordingOf(const char* question, const std::vector<double>& draws);

// The right answer that each part shows beside a blank, or in place of each of its boxes, in reading order.
std::vector<std::string> shownAnswers(const char* question, const std::vector<double>& draws);

// Types the texts into prefix1, prefix2 and so on, or from another first number.
std::string boxes(const std::string& prefix, const std::vector<std::string>& texts, int firstNumber = 1);

}  // namespace tickmark
