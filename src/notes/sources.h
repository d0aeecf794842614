// What the notes are made from.
#pragma once

#include <map>
#include <string_view>

#include "sheet/figure.h"

namespace tickmark {

// The files of the notes folder, by their path without the extension.
const std::map<std::string_view, std::string_view>& notesTexts();

// The figures, by the names that the texts call them.
using NotesFigures = std::map<std::string_view, Figure (*)()>;
NotesFigures dataHandlingFigures();
NotesFigures numberFigures();
NotesFigures algebraFigures();
NotesFigures shapeFigures();
NotesFigures angleFigures();
NotesFigures transformationFigures();
NotesFigures measureFigures();
NotesFigures graphFigures();
NotesFigures constructionFigures();

}  // namespace tickmark
