// One write's key: the same fields sent again are the same write, and any change, or a write forgotten, is
// another.
#include <gtest/gtest.h>

#include "shell/web_client.h"

namespace tickmark {
namespace {

const Form hers{{"userid", "hal"}, {"passwordid", "lantern"}};
const Form anotherPassword{{"userid", "hal"}, {"passwordid", "meadow"}};

TEST(WriteKey, IsTheSameOnlyForTheSameFieldsSentAgain) {
    WriteKey write;
    const QString first = write.keyed(hers).value("writekey");
    EXPECT_EQ(first.size(), 36);
    EXPECT_EQ(write.keyed(hers).value("writekey"), first) << "sent again";
    EXPECT_EQ(write.keyed(hers).value("passwordid"), "lantern") << "the fields go as they are";

    const QString changed = write.keyed(anotherPassword).value("writekey");
    EXPECT_NE(changed, first);
    EXPECT_NE(write.keyed(hers).value("writekey"), first) << "back to the first fields is a new write";

    const QString before = write.keyed(hers).value("writekey");
    write.forget();
    EXPECT_NE(write.keyed(hers).value("writekey"), before) << "forgotten";
}

}  // namespace
}  // namespace tickmark
