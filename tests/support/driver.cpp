/*
 * Turns paths of names into items, and clicks and keystrokes into events for the application's
 * window. Fades move by the timeline, which wait advances, while replies come in real time through
 * web, so settle alternates between the two until neither has work left. Both constructors end in
 * begin, which installs the warning handler and then starts the application.
 */
#include "support/driver.h"

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "service/server.h"
#include "sheet/attempt.h"
#include "units/cycle/question_screen.h"

namespace tickmark {
namespace {

// Critical messages count as well as warnings. ADD_FAILURE does not stop the test, so one run can
// report several.
void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) ADD_FAILURE() << message.toStdString();
}

std::unique_ptr<service::Server> startService(const QTemporaryDir& data) {
    startOffScreen();
    return std::make_unique<service::Server>(service::Options{data.filePath("service").toStdString()});
}

// The topmost match, as a student would see it.
QQuickItem* search(QQuickItem* item, QStringList names) {
    // An invisible item rules out everything beneath it.
    if (!item->isVisible()) return nullptr;
    // A name on a sheet may itself hold a dot.
    if (item->objectName() == names.join('.')) return item;
    // A name is used up as its item is passed, and names is a copy, so siblings all start from the
    // same list. For "login.userid", the item login leaves "userid" to be found at any depth below
    // it. The list cannot run empty here, because a last name that matches has already returned
    // above.
    if (item->objectName() == names.first()) names.removeFirst();
    const QList<QQuickItem*> children = item->childItems();
    // Goes from the last child, since Qt Quick paints later siblings over earlier ones of the same
    // z.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* found = search(*child, names)) return found;
    }
    return nullptr;
}

void runEvents() {
    QCoreApplication::processEvents();
    // With no event loop running, processEvents leaves objects given to deleteLater alive, so
    // their deletion is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

bool ringInSight(const QQuickItem& item) {
    const QList<QQuickItem*> rings = item.findChildren<QQuickItem*>("focusring");
    return std::ranges::any_of(rings, [](const QQuickItem* ring) { return ring->isVisible(); });
}

QList<QQuickItem*> oneStopWith(const QQuickItem& item) {
    if (!item.property("exclusive").toBool()) return {};
    QList<QQuickItem*> choices;
    for (const QVariant& choice : item.property("choices").toList()) choices << choice.value<QQuickItem*>();
    return choices;
}

// Members are built in the order the header declares them: dataDirectory before the server that is
// given a path in it, and server before web, which needs its address. Declaring web first would
// read a server that is not there yet.
Driver::Driver() : server(startService(dataDirectory)), web(QUrl(server->address().c_str())) {
    begin();
}

// server stays null here, so stopService then does nothing.
Driver::Driver(const QUrl& serviceAddress) : web(serviceAddress) {
    startOffScreen();
    begin();
}

void Driver::begin() {
    // Installed before restart, so that warnings while the first window loads count too.
    qInstallMessageHandler(failOnWarning);
    restart();
}

Driver::~Driver() {
    // The application goes first, so that a warning as it closes still fails the test. The handler
    // serves the whole process, and nullptr puts Qt's own back.
    application.reset();
    qInstallMessageHandler(nullptr);
}

QQuickItem* Driver::find(const QString& path) const {
    return search(application->window().contentItem(), path.split('.'));
}

QString Driver::text(const QString& path) const {
    const QQuickItem* item = find(path);
    // A missing item gives a phrase with its path, so a failed comparison says what was not found.
    return item ? item->property("text").toString() : "(" + path + " is not in sight)";
}

QString Driver::focused() const {
    const QQuickItem* item = application->window().activeFocusItem();
    while (item && item->objectName().isEmpty()) item = item->parentItem();
    return item ? item->objectName() : QString();
}

void Driver::tap(const QString& path) {
    const QQuickItem* item = find(path);
    ASSERT_TRUE(item) << path.toStdString() << " is not in sight on screen " << screen();
    const QPoint centre = item->mapToScene(item->boundingRect().center()).toPoint();
    QTest::mouseClick(&application->window(), Qt::LeftButton, {}, centre);
    runEvents();
}

void Driver::type(const QString& text) {
    for (const QChar character : text) {
        // For letters and figures, Qt's key codes equal the upper-case character codes: 'a' gives
        // Qt::Key_A. The text sent beside the code keeps the case.
        const auto code = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &application->window(), code, QString(character), {});
    }
}

void Driver::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&application->window(), key, modifiers);
    runEvents();
}

void Driver::fill(const QString& path, const QString& text) {
    tap(path);
    // Selects and deletes what the box held, so the text replaces it and an empty text clears it.
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Backspace);
    type(text);
}

void Driver::tabTo(const QString& name) {
    const QQuickItem* target = find(name);
    for (int presses = 0; presses < 100 && focused() != name; ++presses) {
        // Among the target's own choices Tab would leave the whole group, so Right moves along it
        // instead. The limit of 100 presses ends the loop if the name is never reached.
        const bool inItsStop =
            target && oneStopWith(*target).contains(application->window().activeFocusItem());
        key(inItsStop ? Qt::Key_Right : Qt::Key_Tab);
    }
    ASSERT_EQ(focused(), name) << "the Tab key does not reach it";
}

void Driver::click(const QString& path) {
    tap(path);
    settle();
}

void Driver::click(std::initializer_list<QString> paths) {
    for (const QString& path : paths) click(path);
}

void Driver::tabToAndPress(const QString& name) {
    // A failed ASSERT returns from tabTo alone. Without this check, Space would press whatever had
    // the focus.
    ASSERT_NO_FATAL_FAILURE(tabTo(name));
    key(Qt::Key_Space);
    settle();
}

void Driver::wait(Duration time) {
    timeline.advance(time);
    runEvents();
}

// Sleeps in real time between events while the timeline stands still. A held reply has already
// left the count, so it is not waited for.
void Driver::awaitReplies() {
    while (web.outstanding() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Driver::giveUpOn(const QString& path) {
    // The hold must be in place before the tap, or the reply could be delivered before Escape.
    web.holdReplies();
    tap(path);
    key(Qt::Key_Escape);
    wait(std::chrono::seconds{1});
}

void Driver::settle() {
    // In steps short enough that a reply is taken as soon as it would be in a window drawn at a few frames a
    // second, and not after a wait that a real one would have shown.
    constexpr Duration step{100};
    // A reply may start a fade, and a fade's end may send a request, so both are looked at again
    // after each step. At least one step passes even when nothing is under way.
    do {
        awaitReplies();
        wait(step);
    } while (!timeline.idle() || web.outstanding() > 0);
    // Lays the new items out, as drawing a frame would.
    application->window().grabWindow();
}

void Driver::fillNewAccount(const QString& userId) {
    click({"createnew", "nocirclering"});
    fill("school", "Hill School");
    fill("userid", userId);
    fill("passwordid", "engine");
    fill("classname", "11B");
    fill("examyear", "2027");
}

void Driver::registerStudent(const QString& userId) {
    fillNewAccount(userId);
    // The same name serves twice: fillNewAccount presses it to open the form, and here it sends
    // it.
    click("createnew");
    ASSERT_EQ(screen(), screens::mainMenu);
    // Leaves web.sent empty, so that a test finds only its own requests there.
    web.sent.clear();
}

void Driver::logIn(const QString& school, const QString& userId, const QString& password) {
    fill("school", school);
    fill("userid", userId);
    fill("passwordid", password);
    click("logingo");
}

Attempt& Driver::attempt() const {
    // The cast to a reference throws std::bad_cast if another kind of screen is up.
    return dynamic_cast<QuestionScreen&>(*application->shell.screen()).attempt();
}

void Driver::perform(const Actions& actions) {
    for (const auto& [box, text] : actions.type) fill(box.c_str(), text.c_str());
    for (const std::string& option : actions.press) tap(option.c_str());
}

void Driver::answerRightly() {
    perform(modelActions(attempt().sheet()));
}

void Driver::restart() {
    // Assigning alone would build the new application while the old one still lived, with both on
    // the same timeline and data. The reset makes sure that one is gone before the next begins.
    application.reset();
    application = std::make_unique<Application>(
        Environment{.timeline = timeline,
                    .web = web,
                    .dataDirectory = dataDirectory.path(),
                    .seed = 1,
                    .openInBrowser = [this](const QUrl& address) { openedInBrowser << address; }});
    application->window().show();
    application->window().requestActivate();
    settle();
}

void Driver::stopService() {
    server.reset();
}

void Driver::picture(const QString& name) {
    const QString folder = qEnvironmentVariable("TICKMARK_PICTURES");
    if (!folder.isEmpty()) application->window().grabWindow().save(folder + '/' + name + ".png");
}

}  // namespace tickmark
