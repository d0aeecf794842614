#include "notes/sources.h"

namespace tickmark {

NotesFigures shapeFigures() {
    return {};
}

}  // namespace tickmark
