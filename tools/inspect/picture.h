#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tickmark {
class Preview;
class Sheet;
struct Actions;
}  // namespace tickmark

namespace tickmark::inspect {

// What to show in the window, and for a picture, where to put it.
struct PictureRequest {
    std::string subject;  // a question's name, notes:NAME or screen:NUMBER
    std::string file;
    std::uint64_t seed = 1;
    std::vector<double> draws;      // in place of the seed
    std::string answered;           // "right", "wrong", or empty for an unmarked sheet
    std::vector<std::string> type;  // each NAME=TEXT; these and the presses are then marked
    std::vector<std::string> press;
    bool whole = false;  // all of a notes panel, rather than the window
    double scale = 1;
};

// A different wrong entry in every box, so that nothing follows through, and a wrong option in every choice.
Actions wrongActions(const Sheet& sheet);

// Throw if there is no such subject, or the file cannot be written.
void show(Preview& preview, const PictureRequest& request);
void takePicture(const PictureRequest& request);

}  // namespace tickmark::inspect
