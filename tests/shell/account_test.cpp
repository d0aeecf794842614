/*
 * Works the whole window by item name, as a user would with clicks, typing and keys, and checks
 * what it shows and what it sends for logging in, registering, editing a profile and making a
 * suggestion. Each test runs on the Driver fixture, whose web member records the requests in
 * web.sent and can be told to hold, fail or replace a reply. Tests that expect web.sent to be
 * empty after registerStudent() rely on that helper's own requests not being counted there, so
 * indexes into it start from the steps that follow. Many steps depend on the screen and the
 * keyboard focus left by the step before, so their order matters.
 */
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>

#include "support/driver.h"

namespace tickmark {
namespace {

using Account = Driver;

// Expected once stopService() has run, when no reply comes back at all.
constexpr auto unreachable = "Unable to connect to server. Check internet connection.";
// The service answered, but with nothing that the window can read.
constexpr auto notUnderstood = "The server could not do that just now. Try again soon.";

// A refused login empties the password box, and reset2 empties the user ID too. After a successful
// one, a restart must bring back the school and user ID.
TEST_F(Account, OnlyASuccessfulLoginIsRemembered) {
    picture("login");
    registerStudent();
    click("logout");
    picture("logout");
    click("yesbutton");
    EXPECT_EQ(text("userid"), "");

    logIn("hill school", "ada", "wrong");
    EXPECT_EQ(text("errorlogin"), "Account not recognised. Please try again.");
    EXPECT_EQ(text("passwordid"), "");
    picture("login-refused");
    click("reset2");
    EXPECT_EQ(text("userid"), "");

    // Either spelling gets in to the one account, so the match ignores case, yet the box must come
    // back as it was typed: "ADA" stays "ADA".
    for (const QString userId : {"ada", "ADA"}) {
        logIn("hill school", userId, "engine");
        EXPECT_EQ(screen(), screens::mainMenu);
        restart();
        EXPECT_EQ(text("school"), "hill school");
        EXPECT_EQ(text("userid"), userId);
    }

    // No box is clicked first, so this passes only if the restarted window has put the focus in
    // the password box. The six letters show as six dots.
    type("engine");
    EXPECT_EQ(text("passwordid"), "••••••");
    key(Qt::Key_Return);
    settle();
    EXPECT_EQ(screen(), screens::mainMenu);
}

TEST_F(Account, LoginChecksItsBoxesAndSendsOnce) {
    logIn("Hill School", "Ada", "");
    EXPECT_EQ(text("errorlogin"), "Please complete all fields");
    EXPECT_TRUE(web.sent.empty());

    // With the reply held back, the first request is still waiting when Return and the button ask
    // again. Neither may add a second entry to web.sent.
    web.holdReplies();
    logIn("The MARROWVALE Academy", "Ada", "engine");
    key(Qt::Key_Return);
    click("logingo");
    EXPECT_EQ(text("errorlogin"), "Checking database... Press Escape to stop waiting") << "after a while";
    ASSERT_EQ(web.sent.size(), 1);
    EXPECT_EQ(web.sent[0].fields["school"], "1");
}

// A login reply needs more than the right shape. A first value that is a word or empty is refused,
// and so is a third value that is absent, zero, negative or not whole.
TEST_F(Account, AReplyThatIsNotUnderstoodLogsNobodyIn) {
    for (const char* body : {"<html>Proxy</html>", "var1=0,2", "var1=,2,7", "var1=ok,2,7", "var1=0,2,0",
                             "var1=0,2,-7", "var1=0,2,7.5"}) {
        web.answerNext(body);
        logIn("", "Ada", "engine");
        EXPECT_EQ(text("errorlogin"), notUnderstood) << body;
    }
    // The button is pressed again without retyping. The boxes must have kept their text after the
    // unreadable replies, or the check for empty fields would answer before any connection was
    // tried.
    stopService();
    click("logingo");
    EXPECT_EQ(text("errorlogin"), unreachable);
    picture("login-offline");
}

TEST_F(Account, ACorruptLocalDatabaseStopsNoLogin) {
    registerStudent();
    QFile database(dataDirectory.filePath("database6.db"));
    ASSERT_TRUE(database.open(QFile::WriteOnly));
    // Opening with WriteOnly has already emptied the file, so these 4096 bytes are its whole
    // content and no valid header survives. The restart then makes the window open it afresh.
    database.write(QByteArray(4096, 'x'));
    database.close();
    restart();
    logIn("Hill School", "Ada", "engine");
    EXPECT_EQ(screen(), screens::mainMenu);
}

TEST_F(Account, TheSupportPageOpensInTheBrowser) {
    click("teachertool");
    ASSERT_EQ(openedInBrowser.size(), 1);
    // QUrl::path() decodes by default, which would turn %20 back into a space. FullyEncoded
    // compares the path as the browser is given it.
    EXPECT_EQ(openedInBrowser[0].path(QUrl::FullyEncoded), "/maths/Exam%20Units/Teacher%20Support.html");
}

TEST_F(Account, AnIdleWindowDrawsNothing) {
    const QSignalSpy frames(&application->window(), &QQuickWindow::frameSwapped);
    // This wait ends at the next frame or after 100 ms, which lets drawing left over from start-up
    // pass before the count is taken. The longer wait below ends early if a frame comes, and the
    // count then differs.
    QSignalSpy(&application->window(), &QQuickWindow::frameSwapped).wait(100);
    const auto settled = frames.size();
    QSignalSpy(&application->window(), &QQuickWindow::frameSwapped).wait(700);
    EXPECT_EQ(frames.size(), settled);
}

TEST_F(Account, RegistrationChecksItsFormAndExplainsRefusals) {
    registerStudent();
    click({"logout", "yesbutton", "createnew", "createnew"});
    picture("registration");
    EXPECT_FALSE(shows("errorlogin"));

    // Until one of the two rings is chosen, createnew raises no message. Once it is, the same
    // press checks the boxes.
    click({"nocirclering", "createnew"});
    EXPECT_EQ(text("errorlogin"), "Please complete all fields");
    for (const char* box : {"passwordid", "classname"}) fill(box, "7A");
    fill("school", "HILL SCHOOL");
    fill("userid", "ada");
    // The box drops the letter and keeps "27", which is then refused for its format. Neither this
    // refusal nor the one for empty boxes sends anything.
    fill("examyear", "x27");
    EXPECT_EQ(text("examyear"), "27");
    click("createnew");
    EXPECT_EQ(text("errorlogin"), "Please check your exam year format");
    EXPECT_TRUE(web.sent.empty());

    // The four-digit year passes, so the request goes out. "HILL SCHOOL" and "ada" then clash with
    // the student registered at the start, as case does not make a new user ID.
    fill("examyear", "2027");
    click("createnew");
    EXPECT_EQ(text("errorlogin"), "This user ID is taken.");
    // The window cannot know of an earlier try, so the words say what one may have done.
    EXPECT_EQ(text("hint"),
              "If you tried before and had no answer, that try may have made it: press Back and log in with "
              "the password you gave then. If the user ID is not yours, choose another.");
    picture("registration-taken");

    // Here "success=true" is not an answer the window can read, though for completing an existing
    // account it means that the account is up to date.
    web.answerNext("success=true");
    click("createnew");
    EXPECT_EQ(text("errorlogin"), notUnderstood);
    click("backbutton");
    EXPECT_EQ(screen(), screens::login);
}

// So that no name can pass for another, a name box takes no control or invisible format character, typed or
// pasted. A password takes whatever it is given.
TEST_F(Account, NameBoxesTakeNoInvisibleCharacters) {
    const struct {
        QString given;
        QString kept;
    } names[] = {
        {"gina\u200B", "gina"},              // a zero-width space
        {"\u202Eanig", "anig"},              // a right-to-left override
        {"Hill\u00ADSchool", "HillSchool"},  // a soft hyphen
        {"\uFEFF11B", "11B"},                // a byte order mark
        {"Hill\tSchool", "HillSchool"},
        {"Hill School\n", "Hill School"},
        {"Zoë Brontë", "Zoë Brontë"},
        {"Zoe\u0308", "Zoe\u0308"},  // its accent as a mark of its own
    };
    // The forms are run in this order in one window, so each open() starts from where the last
    // form ended. The first needs nothing, as the window is at the login; the third must press
    // Back before it can register a student.
    const struct {
        std::function<void()> open;
        QStringList boxes;
        QStringList fields;  // what each box is sent as
        const char* send;
    } forms[] = {
        {[] {}, {"school", "userid"}, {"schoolname", "userid"}, "logingo"},
        {[&] {
             click({"createnew", "nocirclering"});
             fill("passwordid", "engine");
             fill("examyear", "2027");
         },
         {"school", "userid", "classname"},
         {"schoolname", "userid", "classname"},
         "createnew"},
        {[&] {
             click("backbutton");
             registerStudent();
             click("editprofile");
         },
         {"information.school", "information.classname", "information.userid"},
         {"schoolname", "classname", "userid"},
         "updatebutton"},
    };
    // Filling with an empty string clears the box and leaves it ready for the paste, so the text
    // arrives through the clipboard and not as key presses.
    const auto enter = [&](const QString& box, const QString& text, bool pasted) {
        fill(box, pasted ? "" : text);
        if (!pasted) return;
        QGuiApplication::clipboard()->setText(text);
        key(Qt::Key_V, Qt::ControlModifier);
    };

    // The login has to fail so that the window stays on the login form, where the first entry of
    // forms begins.
    web.failNext();
    logIn("Hill School", "Ada", "en\u200Bgine");
    EXPECT_EQ(web.sent.at(0).fields["passwordid"], "en\u200Bgine");

    for (const auto& [open, boxes, fields, send] : forms) {
        open();
        for (const auto& [given, kept] : names) {
            for (const bool pasted : {false, true}) {
                SCOPED_TRACE(
                    QString("%1 %2 into %3").arg(pasted ? "pasted" : "typed", given, send).toStdString());
                for (const QString& box : boxes) {
                    enter(box, given, pasted);
                    EXPECT_EQ(text(box), kept) << box.toStdString();
                }
                // A try that cannot have arrived, so that the next one is sent as it was typed.
                web.failNext(Trouble::Unreachable);
                click(send);
                // Calling back() on an empty list is undefined, so the test stops here if nothing
                // was sent.
                ASSERT_FALSE(web.sent.empty());
                for (const QString& field : fields)
                    EXPECT_EQ(web.sent.back().fields[field], kept) << field.toStdString();
                // A failed save covers the profile with an error, so it is dismissed and the
                // profile opened again for the next name.
                if (shows("errordismiss")) click({"errordismiss", "editprofile"});
            }
        }
    }
}

// A name stored before such characters were refused is shown and sent back as it was.
TEST_F(Account, AStoredNameIsShownAsItIs) {
    registerStudent();
    // The values come separated by commas, with school, class and user ID first. One invisible
    // character is percent-encoded, %E2%80%8B being U+200B in UTF-8, and the other stands as it
    // is.
    web.answerNext("var1=Hill%E2%80%8BSchool,11B,\u202Eada,2027,x");
    click("editprofile");
    EXPECT_EQ(text("information.school"), "Hill\u200BSchool");
    // Only the class is edited. Saving must not put the untouched boxes through the filter that
    // typed text meets, or the stored school and user ID would change.
    fill("information.classname", "11C");
    web.failNext();
    click("updatebutton");
    const Form& sent = web.sent.back().fields;
    EXPECT_EQ(sent["schoolname"], "Hill\u200BSchool");
    EXPECT_EQ(sent["classname"], "11C");
    EXPECT_EQ(sent["userid"], "\u202Eada");
}

TEST_F(Account, AnExistingAccountIsCompleted) {
    click({"createnew", "nocirclering"});
    // Text typed for a new account must not carry over when the other ring is chosen.
    fill("userid", "typed in the other form");
    click("yescirclering");
    EXPECT_EQ(text("useridb"), "");
    for (const char* box : {"schoolb", "useridb", "passwordidb", "classnameb"}) fill(box, "a");

    click("createnew");
    EXPECT_EQ(text("errorlogin"), "Account not recognised. Please try again.");
    web.answerNext("success=true");
    click("createnew");
    EXPECT_EQ(text("errorlogin"), "This account is already up to date. Press Back and log in to it.");
    // A number in place of "true" is the new login's gamerid, which the profile request then
    // carries. The three presses of createnew on this form are sent[0] to sent[2], so that request
    // is sent[3].
    web.answerNext("success=41");
    click({"createnew", "editprofile"});
    EXPECT_EQ(web.sent[2].endpoint, "addclassuser3.php");
    EXPECT_EQ(web.sent[3].fields, (Form{{"gamerid", "41"}, {"school", "2"}}));

    // The service never saw that login, so it asks for another.
    picture("login-expired");
    click("errordismiss");
    EXPECT_EQ(screen(), screens::login);
}

TEST_F(Account, AProfileSurvivesTheRoundTripAndKeepsItsPassword) {
    // Each of these signs can break an encoding: a bare & ends a form field, a bare + reads as a
    // space, and a comma parts the values of a reply. Decoded once too often, "100%2C" would
    // become "100,".
    const QString school = "St Mary's, Leeds & 100%2C + Zoë";
    registerStudent();
    click("editprofile");
    picture("profile");
    fill("information.school", school);
    click({"updatebutton", "editprofile"});
    EXPECT_EQ(text("information.school"), school);
    EXPECT_EQ(text("examyear"), "2027");

    click({"closebutton", "logout", "yesbutton"});
    logIn(school, "Ada", "engine");
    // Clicking the password box empties it, and saving it empty is refused with the form left
    // open. The new password is then typed without another click, so the focus must still be in
    // that box.
    click({"editprofile", "passwordid", "updatebutton"});
    ASSERT_TRUE(shows("information")) << "an emptied password is not sent";
    type("new one");
    click({"updatebutton", "logout", "yesbutton"});
    logIn(school, "Ada", "new one");
    EXPECT_EQ(screen(), screens::mainMenu);
}

TEST_F(Account, ATakenUserIdIsNotBlamedOnTheConnection) {
    registerStudent();
    click("editprofile");
    // For a profile update this reply means that the user ID is taken, so the message must say so
    // and not speak of the connection.
    web.answerNext("success=false");
    click("updatebutton");
    picture("profile-taken");
    EXPECT_TRUE(text("errormessage").contains("taken"));
    key(Qt::Key_Escape);
    settle();
    click("higher");
    EXPECT_TRUE(shows("choices"));
}

TEST_F(Account, ASuggestionIsKeptUntilItGetsThrough) {
    registerStudent();
    click({"suggestion", "submitbutton"});
    EXPECT_TRUE(web.sent.empty());

    click("suggestion");
    type("More surds, please");
    picture("suggestion");
    web.answerNext("success=false");
    tabToAndPress("submitbutton");
    picture("error");
    key(Qt::Key_Return);
    settle();

    // Nothing is retyped, so the second request can carry the words only if the box kept them
    // after the failure. The refused try is sent[0] and this one sent[1].
    click({"suggestion", "submitbutton"});
    EXPECT_FALSE(shows("errormessage"));
    EXPECT_FALSE(shows("fadedbackground"));
    EXPECT_EQ(web.sent.at(1).fields["suggestion"], "More surds, please");
    click("suggestion");
    EXPECT_EQ(text("suggestion"), "") << "once sent, it is gone";
}

TEST_F(Account, AFailedProfileRequestGivesTheMenuBack) {
    registerStudent();
    // Three values are too few for a profile, so the request fails. The second editprofile must
    // still work after the error is dismissed, and so must the menu after a save that finds no
    // service.
    web.answerNext("var1=Hill School,11B,Ada");
    click({"editprofile", "errordismiss", "editprofile"});
    stopService();
    click({"updatebutton", "errordismiss", "higher"});
    EXPECT_FALSE(shows("information"));
    EXPECT_TRUE(shows("choices"));
}

// Reaching the box by Tab shows it empty, but leaving it untouched by Tab brings the old password
// back into force. That differs from a click on the box followed by a click on updatebutton, which
// is refused.
TEST_F(Account, TabbingThroughThePasswordKeepsIt) {
    registerStudent();
    click("editprofile");
    ASSERT_NO_FATAL_FAILURE(tabTo("passwordid"));
    EXPECT_EQ(text("passwordid"), "");
    tabToAndPress("updatebutton");
    EXPECT_FALSE(shows("information")) << "the save was refused";
    EXPECT_EQ(web.endpoints().last(), "editprofileupdate2b.php");

    click({"logout", "yesbutton"});
    logIn("Hill School", "Ada", "engine");
    EXPECT_EQ(screen(), screens::mainMenu);
}

// Focus returning to the box clears only a password that has not been retyped. The seven
// characters of "new one", its space included, still show as seven dots.
TEST_F(Account, ANewPasswordStaysWhenTheKeyboardComesBack) {
    registerStudent();
    click({"editprofile", "passwordid"});
    type("new one");
    key(Qt::Key_Tab);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(text("passwordid"), "•••••••");
    click({"updatebutton", "logout", "yesbutton"});
    logIn("Hill School", "Ada", "new one");
    EXPECT_EQ(screen(), screens::mainMenu);
}

// Each wait shows what it waits for within half a second, and what it sent says briefly that it is done.
TEST_F(Account, ASlowServiceShowsItIsAtWorkAndWhenItIsDone) {
    using namespace std::chrono_literals;
    registerStudent();
    // The waits form one journey: the profile fetched by the first is saved by the second, and the
    // last logs out and in again, to end at the main menu. At the login the moving sign and the
    // words are separate items, hence two names.
    const struct {
        std::function<void()> send;
        const char* indicator;
        const char* says;  // what names the wait
        const char* waitingFor;
        const char* confirmation;
    } waits[] = {
        {[&] { tap("editprofile"); }, "loadingbar2", "loadingbar2", "Fetching your profile", nullptr},
        {[&] { tap("updatebutton"); }, "information.waiting", "information.waiting", "Saving your profile",
         "Your profile is saved"},
        {[&] {
             click("suggestion");
             type("More graphs");
             tap("submitbutton");
         },
         "suggestimprove.waiting", "suggestimprove.waiting", "Sending your suggestion",
         "Thank you: your suggestion is sent"},
        {[&] {
             click({"logout", "yesbutton"});
             fill("school", "Hill School");
             fill("userid", "Ada");
             fill("passwordid", "engine");
             tap("logingo");
         },
         "login.waiting", "errorlogin", "Checking database...", nullptr},
    };
    for (const auto& [send, indicator, says, waitingFor, confirmation] : waits) {
        SCOPED_TRACE(waitingFor);
        web.holdReplies();
        send();
        awaitReplies();
        // Just over the half second allowed, and early enough that the login does not yet add its
        // words about pressing Escape.
        wait(600ms);
        picture(QString(indicator).replace('.', '-'));
        EXPECT_TRUE(shows(indicator));
        EXPECT_EQ(text(says), waitingFor);
        web.releaseReplies();
        wait(quick);
        if (confirmation) {
            picture(QString(indicator).replace('.', '-') + "-done");
            EXPECT_EQ(text("notice"), confirmation);
        }
        // By the time the window settles, both the sign of waiting and the short confirmation must
        // have gone by themselves.
        settle();
        EXPECT_FALSE(shows(indicator) || shows("notice"));
    }
    EXPECT_EQ(screen(), screens::mainMenu);
}

// While the logout question is open, a click on the menu behind it must do nothing, and Tab must
// stay among its three buttons; six presses go round them twice. It is opened from the keyboard so
// that Escape has a focused button to return to.
TEST_F(Account, TheVeilCatchesClicksAndKeys) {
    registerStudent();
    tabToAndPress("logout");
    click("foundation");
    for (int presses = 0; presses < 6; ++presses) {
        key(Qt::Key_Tab);
        EXPECT_TRUE((QStringList{"yesbutton", "nobutton", "closebutton"}.contains(focused())));
    }
    key(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(shows("choices"));
    EXPECT_EQ(focused(), "logout");
}

}  // namespace
}  // namespace tickmark
