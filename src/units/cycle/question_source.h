#pragma once

#include <functional>
#include <memory>
#include <random>

#include "catalogue/catalogue.h"

namespace tickmark {

class Attempt;

// Gives a fresh attempt at a question.
using QuestionSource = std::function<std::shared_ptr<Attempt>(const Question&)>;

// Draws each question at random, and carries a first part's values on to its second.
QuestionSource drawnQuestions(std::mt19937_64& random);

}  // namespace tickmark
