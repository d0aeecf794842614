#include "ui/font_reading.h"

#include <QFontDatabase>
#include <QStringList>

namespace tickmark {

// Qt guards the font database with a lock of its own, so the window's thread simply waits at its first
// words if the reading has not ended.
FontReading::FontReading() : thread_([] { QFontDatabase::families(); }) {}

}  // namespace tickmark
