// A request without an answer is told only as far as the window knows why: whether it can have arrived, and
// so whether trying again is safe. The error panel opens with those words, and a form's message line says
// them in short.
#include <gmock/gmock.h>

#include <ostream>

#include "support/driver.h"

namespace tickmark {
namespace {

struct Unanswered {
    const char* name;
    Trouble trouble;
    const char* panel;  // its heading and first words, before the screen's own advice
    const char* line;   // each account form's
};

void PrintTo(const Unanswered& unanswered, std::ostream* out) {
    *out << unanswered.name;
}

const Unanswered unanswered[] = {
    {"no connection made", Trouble::Unreachable,
     "Connection problem. The server could not be reached. Check your internet connection.",
     "Unable to connect to server. Check internet connection."},
    {"the connection ended", Trouble::Unanswered,
     "Connection problem. The connection ended before the server answered.",
     "The connection was lost. Try again: it is safe."},
    {"no answer in the window's time", Trouble::TimedOut,
     "No answer in time. The server did not answer in time.",
     "The server did not answer in time. Try again: it is safe."},
    {"the student stopped waiting", Trouble::GivenUp,
     "No answer yet. You stopped waiting before the server answered.",
     "You stopped waiting for an answer. Try again: it is safe."},
    {"the server could not do it", Trouble::Failed, "Server problem. The server could not do that just now.",
     "The server could not do that just now. Try again soon."},
    {"an answer that makes no sense", Trouble::None, "Server problem. The server's answer could not be read.",
     "The server could not do that just now. Try again soon."},
};

struct UnansweredWords : Driver, testing::WithParamInterface<Unanswered> {};

TEST_P(UnansweredWords, OpenTheErrorPanel) {
    registerStudent();
    web.failNext(GetParam().trouble);
    click("editprofile");
    ASSERT_TRUE(shows("errormessage"));
    EXPECT_EQ(text("errormessage"),
              QString(GetParam().panel) + " Your profile has not come. Please open it again.");
}

TEST_P(UnansweredWords, FillEachAccountFormsMessageLine) {
    registerStudent();
    restart();
    const std::pair<QStringList, QStringList> forms[]{
        {{"school", "userid", "passwordid"}, {}},
        {{"school", "userid", "passwordid", "classname", "examyear"}, {"createnew", "nocirclering"}},
        {{"schoolb", "useridb", "passwordidb", "classnameb"}, {"yescirclering"}},
    };
    for (const auto& [boxes, opening] : forms) {
        SCOPED_TRACE(boxes.join(", ").toStdString());
        for (const QString& path : opening) click(path);
        for (const QString& box : boxes) fill(box, box.startsWith("examyear") ? "2027" : "Ada");
        web.failNext(GetParam().trouble);
        click(opening.isEmpty() ? "logingo" : "createnew");
        EXPECT_EQ(text("errorlogin"), GetParam().line);
    }
}

INSTANTIATE_TEST_SUITE_P(Troubles, UnansweredWords, testing::ValuesIn(unanswered),
                         [](const auto& info) { return testName(info.param.name); });

}  // namespace
}  // namespace tickmark
