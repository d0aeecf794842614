#include "notes/sources.h"

namespace tickmark {

NotesFigures numberFigures() {
    return {};
}

}  // namespace tickmark
