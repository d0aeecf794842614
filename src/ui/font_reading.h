// The system's fonts, read on a thread of their own while the window is made.
#pragma once

#include <thread>

namespace tickmark {

// The first words that the window sets in type wait for the list of the system's fonts, and reading it takes
// a good part of the start; begun as the application starts, it is done before the window needs it. A
// QGuiApplication must exist. Ends with the reading, if it has not ended already.
class FontReading {
public:
    FontReading();

private:
    std::jthread thread_;
};

}  // namespace tickmark
