/*
 * Sends key events through a KeyRepeats filter and checks which presses come out flagged as
 * auto-repeats. Each case is a script of arrivals: the test moves a fake clock, then stamps and
 * sends an event, and a target behind the filter notes the flag of each press that reaches it. The
 * clock has to move before its event is sent, since the filter is handed that clock to tell the
 * time by.
 */
#include "ui/key_repeats.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <vector>

namespace tickmark {
namespace {

// A key event as it reaches the window: its key, a press or a release, the window system's timestamp (0 on
// the copies that the accessibility bridge hands back) and the steady clock's time as it arrives.
struct Arrival {
    Qt::Key key;
    QEvent::Type type;
    quint64 timestamp;
    qint64 arrives;
};

constexpr auto press = QEvent::KeyPress;
constexpr auto release = QEvent::KeyRelease;

struct Case {
    const char* name;
    std::vector<Arrival> events;
    std::vector<bool> repeats;  // of each press, in turn
};

// Notes what the filter lets through: a press swallowed on the way would leave the list short and
// fail the comparison.
class PressesSeen : public QObject {
public:
    std::vector<bool> repeats;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            repeats.push_back(static_cast<QKeyEvent*>(event)->isAutoRepeat());
        return QObject::event(event);
    }
};

class Repeats : public testing::TestWithParam<Case> {};

TEST_P(Repeats, AreToldFromPressesByTimeOrByArrival) {
    int argc = 1;
    char name[] = "key_repeats_test";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    qint64 now = 0;
    KeyRepeats filter([&now] { return now; });
    PressesSeen target;
    target.installEventFilter(&filter);
    constexpr quint32 scanCode = 65;  // any key of a keyboard's
    for (const Arrival& arrival : GetParam().events) {
        now = arrival.arrives;
        // The auto-repeat argument is left at its default of false, so a true in the results is
        // the filter's doing.
        QKeyEvent event(arrival.type, arrival.key, {}, scanCode, 0, 0, "");
        event.setTimestamp(arrival.timestamp);
        QCoreApplication::sendEvent(&target, &event);
    }
    EXPECT_EQ(target.repeats, GetParam().repeats);
}

// A repeat is a release and a press of one key at almost the same moment: 510 and 510 by
// timestamp, or 512 and 514 by arrival where the timestamps are 0. A gap of 160 is a second tap.
// In the last case Space comes 2 after Tab's release but 192 after its own, so another key's
// release must not count.
INSTANTIATE_TEST_SUITE_P(
    Keys, Repeats,
    testing::Values(
        Case{"HeldByTheWindowSystem",
             {{Qt::Key_Space, press, 10, 10},
              {Qt::Key_Space, release, 510, 510},
              {Qt::Key_Space, press, 510, 510}},
             {false, true}},
        Case{"TappedTwice",
             {{Qt::Key_Space, press, 10, 10},
              {Qt::Key_Space, release, 90, 90},
              {Qt::Key_Space, press, 250, 250}},
             {false, false}},
        Case{
            "HeldThroughTheBridge",
            {{Qt::Key_Space, press, 0, 10}, {Qt::Key_Space, release, 0, 512}, {Qt::Key_Space, press, 0, 514}},
            {false, true}},
        Case{"TappedTwiceThroughTheBridge",
             {{Qt::Key_Space, press, 0, 10}, {Qt::Key_Space, release, 0, 90}, {Qt::Key_Space, press, 0, 250}},
             {false, false}},
        Case{"AnotherKeyBetweenThroughTheBridge",
             {{Qt::Key_Space, press, 0, 10},
              {Qt::Key_Space, release, 0, 90},
              {Qt::Key_Tab, press, 0, 200},
              {Qt::Key_Tab, release, 0, 280},
              {Qt::Key_Space, press, 0, 282}},
             {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tickmark
