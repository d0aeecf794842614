// The order in which a screen reader and the Tab key take a page's controls: what is said, and so kept apart
// from where things stand on the page.
#pragma once

#include <map>
#include <vector>

#include "sheet/sheet.h"
#include "ui/typeset/drawing.h"

namespace tickmark::typeset {

// Whole sentences that ask nothing, as words that lead into what follows them are.
bool isLeadIn(const Control& control);

// A column that opens with figures, beside others, would have them read before anything says what they are:
// the words that follow them are read first. Each column's controls start at its place in columnStarts;
// followsWords says whether words that lead into the band come straight before it.
void readWordsBeforeTheirFigures(std::vector<Control>& controls, const std::vector<std::size_t>& columnStarts,
                                 bool followsWords);

// A figure set under a question whose answers stand beside it is read after the question and before them.
void readFiguresBeforeTheirAnswers(std::vector<Control>& controls);

// A part's question is read before its answers, wherever on the page they stand.
void readAfterTheirQuestions(std::vector<Control>& controls, const Sheet& sheet);

// Lettered instructions side by side, each over a column of the band below, are each read with their own
// column. Each map gives, by a column's place from the left, where its controls start.
void readEachInstructionWithItsColumn(std::vector<Control>& controls,
                                      const std::map<std::size_t, std::size_t>& above,
                                      const std::map<std::size_t, std::size_t>& below);

}  // namespace tickmark::typeset
