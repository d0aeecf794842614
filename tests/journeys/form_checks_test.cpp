// A press that a form cannot send says why beside each box that needs something, and takes the keyboard to
// the first of them, so that a screen reader reads the words there, by way of the form's refusal where it
// has a message line; nothing is sent.
#include <QQuickItem>
#include <QQuickWindow>
#include <fstream>
#include <functional>
#include <map>

#include "service/import.h"
#include "shell/screen.h"
#include "support/driver.h"

namespace tickmark {
namespace {

using Needs = std::map<QString, QString>;  // the words beside each box, by its name

struct Check {
    const char* name;
    std::function<void(Driver&)> reach;  // the form, filled as far as it is
    const char* press;
    Needs needs;
    const char* keyboard;  // where the keyboard goes
    const char* message;   // what the form's message line says, if it has one
};

void PrintTo(const Check& check, std::ostream* out) {
    *out << check.name;
}

constexpr auto fill = "Please fill this in";

void newAccount(Driver& driver, const QString& examYear) {
    driver.click({"createnew", "nocirclering"});
    driver.fill("school", "Hill School");
    driver.fill("userid", "Ada");
    driver.fill("passwordid", "engine");
    driver.fill("classname", "11B");
    if (!examYear.isEmpty()) driver.fill("examyear", examYear);
}

// An account that the school made has no exam year until the student gives one.
void importedAccount(Driver& driver) {
    std::ofstream(driver.dataDirectory.filePath("class.csv").toStdString()) << "Hill School,Ada,engine\n";
    service::importAccounts(driver.dataDirectory.filePath("service").toStdString(),
                            driver.dataDirectory.filePath("class.csv").toStdString());
    driver.click({"createnew", "yescirclering"});
    driver.fill("schoolb", "Hill School");
    driver.fill("useridb", "Ada");
    driver.fill("passwordidb", "engine");
    driver.fill("classnameb", "11B");
    driver.click("createnew");
    ASSERT_EQ(driver.screen(), screens::mainMenu);
    driver.click("editprofile");
}

const Check checks[] = {
    {"logging in with nothing typed",
     [](Driver&) {},
     "logingo",
     {{"userid", fill}, {"passwordid", fill}},
     "userid",
     "Please complete all fields"},
    {"logging in without a password",
     [](Driver& driver) { driver.fill("userid", "Ada"); },
     "logingo",
     {{"passwordid", fill}},
     "passwordid",
     "Please complete all fields"},
    {"registering before choosing a form",
     [](Driver& driver) { driver.click("createnew"); },
     "createnew",
     {{"login2", "There is no form to send until you choose Yes or No"}},
     "yescirclering",
     ""},
    {"completing an account with nothing typed",
     [](Driver& driver) {
         driver.click({"createnew", "yescirclering"});
     },
     "createnew",
     {{"schoolb", fill}, {"useridb", fill}, {"passwordidb", fill}, {"classnameb", fill}},
     "schoolb",
     "Please complete all fields"},
    {"completing an account without a class",
     [](Driver& driver) {
         driver.click({"createnew", "yescirclering"});
         driver.fill("schoolb", "Hill School");
         driver.fill("useridb", "Ada");
         driver.fill("passwordidb", "engine");
     },
     "createnew",
     {{"classnameb", fill}},
     "classnameb",
     "Please complete all fields"},
    {"a new account without an exam year",
     [](Driver& driver) { newAccount(driver, ""); },
     "createnew",
     {{"examyear", fill}},
     "examyear",
     "Please complete all fields"},
    {"a new account with a two-digit exam year",
     [](Driver& driver) { newAccount(driver, "27"); },
     "createnew",
     {{"examyear", "Use four digits"}},
     "examyear",
     "Please check your exam year format"},
    {"a new account without a user ID or an exam year",
     [](Driver& driver) {
         newAccount(driver, "");
         driver.fill("userid", "");
     },
     "createnew",
     {{"userid", fill}, {"examyear", fill}},
     "userid",
     "Please complete all fields"},
    {"the profile of an account that the school made",
     importedAccount,
     "updatebutton",
     {{"examyear", fill}},
     "examyear",
     nullptr},
    {"the profile with its class emptied",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click("editprofile");
         driver.fill("classname", "");
     },
     "updatebutton",
     {{"classname", fill}},
     "classname",
     nullptr},
};

struct FormChecks : Driver, testing::WithParamInterface<Check> {
    // The words of every box and choice in sight that needs something.
    Needs needs() const {
        Needs found;
        const std::function<void(const QQuickItem*)> look = [&](const QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->objectName() == "wanting") {
                const QQuickItem* owner = item->parentItem();
                while (owner && owner->objectName().isEmpty()) owner = owner->parentItem();
                found[owner ? owner->objectName() : ""] = item->property("text").toString();
            }
            for (const QQuickItem* child : item->childItems()) look(child);
        };
        look(application->window().contentItem());
        return found;
    }

    // In a box's label row, after the label, within the box's width.
    void expectBesideItsLabel(const QString& box) const {
        const QQuickItem* field = find(box);
        const QQuickItem* words = find(box + ".wanting");
        ASSERT_TRUE(field && words);
        const QRectF row = field->mapRectToScene(QRectF(0, 0, field->width(), 22));
        const QRectF standing = words->mapRectToScene(words->boundingRect());
        EXPECT_TRUE(row.contains(standing)) << box.toStdString();
        const QQuickItem* label = field->childItems().first();
        const double labelEnd = label->mapToScene({label->property("contentWidth").toDouble(), 0}).x();
        EXPECT_GT(standing.left(), labelEnd + 4) << box.toStdString() << " stands clear of its label";
    }
};

TEST_P(FormChecks, SayWhyBesideTheBoxAndTakeTheKeyboardThere) {
    const Check& check = GetParam();
    check.reach(*this);
    web.sent.clear();
    ASSERT_TRUE(needs().empty()) << "nothing is said before a press";
    click(check.press);

    EXPECT_TRUE(web.sent.empty()) << "nothing is sent";
    EXPECT_EQ(needs(), check.needs);
    picture(QString::fromStdString("form " + testName(check.name)));
    if (check.message) {
        EXPECT_EQ(shows("errorlogin") ? text("errorlogin") : "", check.message);
        // A refusal that the message line says has the keyboard, so that a reader speaks it, and Tab goes on.
        if (*check.message) {
            EXPECT_EQ(focused(), "refusal");
            key(Qt::Key_Tab);
        }
    } else {
        EXPECT_TRUE(shows("information")) << "the dialog stays open";
    }
    EXPECT_EQ(focused(), check.keyboard);
    for (const auto& [box, words] : check.needs) {
        if (box != "login2") expectBesideItsLabel(box);
    }

    // Put right, a box says no more, while the rest still do.
    if (check.needs.begin()->first == "login2") return;
    key(Qt::Key_A, Qt::ControlModifier);
    type("2027");
    Needs left = check.needs;
    left.erase(check.keyboard);
    EXPECT_EQ(needs(), left);
}

// A login refused by the service empties the password, which she did not leave empty: the box does not ask to
// be filled in, and what she types on the refusal, which has the keyboard, goes on into the box.
TEST_F(FormChecks, ARefusedPasswordIsNotAskedToBeFilledIn) {
    fill("userid", "nobody");
    fill("passwordid", "wrong");
    key(Qt::Key_Return);
    awaitReplies();
    settle();
    EXPECT_EQ(text("errorlogin"), "Account not recognised. Please try again.");
    EXPECT_EQ(focused(), "refusal");
    EXPECT_TRUE(needs().empty());
    type("e");
    EXPECT_EQ(focused(), "passwordid");
    EXPECT_EQ(application->shell.screen()->property("password").toString(), "e");
}

INSTANTIATE_TEST_SUITE_P(EveryForm, FormChecks, testing::ValuesIn(checks),
                         [](const auto& info) { return testName(info.param.name); });

}  // namespace
}  // namespace tickmark
