#include "notes/sources.h"

namespace tickmark {

NotesFigures algebraFigures() {
    return {};
}

}  // namespace tickmark
