#include "notes/sources.h"

namespace tickmark {

NotesFigures measureFigures() {
    return {};
}

}  // namespace tickmark
