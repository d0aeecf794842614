// The window's start, its frames and its memory. bench/run gives it a display and the software renderer.
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include "app/application.h"
#include "measuring.h"
#include "shell/http_client.h"

namespace tickmark {
namespace {

using namespace std::chrono_literals;

// Reads one field of Linux's process status, which is given in kB: "VmHWM:   204800 kB" gives 200.
// The process must still be running, or its file is not there to open.
double megabytes(qint64 process, const QByteArray& field) {
    QFile status(QString("/proc/%1/status").arg(process));
    if (!status.open(QFile::ReadOnly)) throw std::runtime_error("the process has ended");
    const QByteArray text = status.readAll();
    return text.mid(text.indexOf(field + ':') + field.size() + 1).simplified().split(' ').first().toDouble() /
           1024;
}

struct Starts {
    // The renderer's own log says when the first frame is out, so the program is measured just as it ships.
    void measure(const QString& program, const QTemporaryDir& home) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", home.path());
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
        QProcess process;
        process.setProcessEnvironment(environment);
        // Qt's log goes to standard error here, and both waitForReadyRead and readAll work on the
        // channel chosen.
        process.setReadChannel(QProcess::StandardError);
        seconds.push_back(secondsFor([&] {
            process.start(program, {});
            // The log is gathered whole because the words looked for may be split between two
            // reads. The wait fails if the program ends or stays silent for QProcess's default 30
            // seconds, so a program that never paints cannot hang the run.
            for (QByteArray log; !log.contains("Frame rendered"); log += process.readAll()) {
                if (!process.waitForReadyRead()) throw std::runtime_error("no frame: " + log.toStdString());
            }
        }));
        // Used as a pause: the program is expected to run on past the 300 ms, so that its peak
        // takes in what it does just after the first frame. It has to be alive for the next line
        // to read its status.
        process.waitForFinished(300);
        memory.push_back(megabytes(process.processId(), "VmHWM"));
        process.kill();
        process.waitForFinished();
    }

    Samples seconds;
    Samples memory;
};

// The two programs take turns within each round, so a change in the machine's load falls on both.
void measureStart() {
    constexpr int rounds = 15;
    const QTemporaryDir home;
    Starts empty, ours;
    for (int round = 0; round < rounds; ++round) {
        empty.measure(EMPTY_WINDOW_PROGRAM, home);
        ours.measure(TICKMARK_PROGRAM, home);
    }
    fmt::print("From start to the first frame (median of {} rounds)\n", rounds);
    const auto compare = [](const std::string& what, double base, double own, const char* unit) {
        printFigure("an empty window's " + what, base, unit);
        printFigure("Tickmark's " + what, own, unit);
        printRatio(what + " against an empty window's", own / base, "2 or less", own <= 2 * base);
    };
    compare("time", 1000 * median(empty.seconds), 1000 * median(ours.seconds), "ms");
    compare("peak memory", median(empty.memory), median(ours.memory), "MB");
}

class Window {
public:
    Window() {
        for (const Unit& unit : allUnits()) {
            for (const Question& question : unit.questions) questions_.push_back(&question);
        }
        QObject::connect(&application_.window(), &QQuickWindow::frameSwapped, [this] { ++frames_; });
        application_.window().show();
        // Lets the window come up and settle before anything is measured.
        runFor(300ms);
    }

    // Gives back the slowest.
    const Question& measureQuestions() {
        constexpr int rounds = 5;
        std::map<const Question*, Samples> times;
        // Going through all the questions in each round spreads one question's samples over the
        // whole run, so a brief disturbance cannot spoil all five.
        for (int round = 0; round < rounds; ++round) {
            for (const Question* question : questions_) times[question].push_back(secondsToPaint(*question));
        }
        Samples medians;
        for (const auto& [question, own] : times) medians.push_back(median(own));
        const auto& [slowest, own] =
            *std::ranges::max_element(times, {}, [](const auto& entry) { return median(entry.second); });
        fmt::print("From drawing a question to painting it (median of {} rounds)\n", rounds);
        printFigure("the median question", 1000 * median(medians), "ms");
        printFigure("the slowest question, " + questionName(*slowest), 1000 * median(own), "ms");
        // Two frames at 60 a second last 1/30 s, so 20 ms gives 0.6 and meets the target.
        printRatio("the slowest against two frames", median(own) * 30, "1 or less", median(own) * 30 <= 1);
        return *slowest;
    }

    void measureFadeAndRest(const Question& question) {
        // Lives only as long as this method. The other measurements advance the timeline by hand.
        const FrameClock clock(timeline_);
        Samples rates;
        for (int round = 0; round < 5; ++round) {
            open(question);
            // Leaves the opening of the question out of the count. Of each round's 1.3 seconds
            // only the 800 ms in the middle are counted, in which 60 frames a second would make
            // 48.
            runFor(100ms);
            rates.push_back(framesIn(800ms) / 0.8);
            runFor(400ms);
        }
        const int idleFrames = framesIn(3s);
        fmt::print("Fading {} in, then leaving it alone\n", questionName(question));
        printFigure("frames during the fade", median(rates), "a second");
        printFigure("frames in three idle seconds", idleFrames, "");
        printRatio("the frame rate against 60 a second", median(rates) / 60, "about 1", median(rates) >= 58);
    }

    // Compares resident memory now, not its peak, which could never fall. The questions are taken
    // in order and begun again when they run out. Growth of up to 5 % passes: from 200 MB to 210.
    void measureMemory() {
        const double before = megabytes(QCoreApplication::applicationPid(), "VmRSS");
        for (std::size_t count = 0; count < 1000; ++count)
            secondsToPaint(*questions_[count % questions_.size()]);
        const double after = megabytes(QCoreApplication::applicationPid(), "VmRSS");
        fmt::print("Memory over 1,000 more questions\n");
        printFigure("before", before, "MB");
        printFigure("after", after, "MB");
        printRatio("after against before", after / before, "about 1", after <= 1.05 * before);
    }

private:
    void open(const Question& question) {
        // A second part builds on what its first part drew, so the question before it has to be
        // drawn first.
        if (question.role == Role::SecondPart)
            application_.questions(*questionNumbered(*question.unit, question.number - 1));
        application_.shell.goTo(question.screen);
    }

    // Times opening a question and painting it, without waiting for the event loop or for real
    // time to pass.
    double secondsToPaint(const Question& question) {
        const double seconds = secondsFor([&] {
            open(question);
            // Far enough into the fade for the page to show.
            timeline_.advance(100ms);
            QEvent frameDue(QEvent::UpdateRequest);
            // sendEvent returns only when the window has handled the event, so the painting falls
            // within the time. A posted event would leave it until after.
            QCoreApplication::sendEvent(&application_.window(), &frameDue);
        });
        // Outside the time taken, finishes the fade and clears away what the change of screen left
        // to be deleted, so that the next sample does not pay for it.
        timeline_.advance(slow);
        runFor(0ms);
        return seconds;
    }

    int framesIn(Duration time) {
        const int before = frames_;
        runFor(time);
        return frames_ - before;
    }

    static void runFor(Duration time) {
        QEventLoop loop;
        QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        // Objects given to deleteLater are deleted here explicitly, as main runs no event loop of
        // its own that would get round to them. Without this they could pile up and distort the
        // memory figures.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The directory, timeline and client come before the application, which is given them: they
    // must be made first and destroyed after it.
    QTemporaryDir data_;
    Timeline timeline_;
    HttpClient web_{QUrl()};
    Application application_{{timeline_, web_, data_.path()}};
    std::vector<const Question*> questions_;
    int frames_ = 0;
};

}  // namespace
}  // namespace tickmark

int main(int argc, char** argv) {
    QGuiApplication qt(argc, argv);
    tickmark::measureStart();
    tickmark::Window window;
    // The argument is worked out first, so every question has been painted by the time the slowest
    // is faded in. The memory is measured last, when whatever is loaded on first use is already
    // there.
    window.measureFadeAndRest(window.measureQuestions());
    window.measureMemory();
}
