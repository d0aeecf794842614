#include "notes/sources.h"

namespace tickmark {

NotesFigures graphFigures() {
    return {};
}

}  // namespace tickmark
