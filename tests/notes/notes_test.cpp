#include "notes/notes.h"

#include <gmock/gmock.h>

namespace tickmark {
namespace {

TEST(Notes, GiveAColumnTheShareOfTheWidthThatTheirTextAsks) {
    // Coordinates' table of values stands beside a figure that takes 40 % of the width.
    const Notes notes = readNotes("coordinatesnotes");
    std::vector<std::vector<double>> shares;
    for (const Band& band : notes.page.bands()) {
        shares.emplace_back();
        for (const Column& column : band.columns) shares.back().push_back(column.share);
    }
    EXPECT_THAT(shares, testing::Contains(testing::ElementsAre(60, 40)));
}

}  // namespace
}  // namespace tickmark
