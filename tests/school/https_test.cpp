// The school's road of docs/service.md, run for real: Debian's nginx as the HTTPS proxy, with certificates
// made for the test, in front of tickmark-service as the guide's unit starts it, and the application's own
// web client talking through them.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <fmt/core.h>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

#include "service/process.h"
#include "service/scratch_directory.h"
#include "support/driver.h"

namespace tickmark {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using service::Process;
using testing::IsEmpty;

constexpr auto unreachable = "Unable to connect to server. Check internet connection.";

// The certificates that the proxy may show: one that the client should accept, and two that it must refuse.
enum class Certificate { Right, ForAnotherName, FromNobodyTrusted };

// A file that cannot be opened reads as empty, and `exampleInGuide` then throws because it finds
// no example.
std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The guide's example in this language.
std::string exampleInGuide(const std::string& language) {
    const std::string guide = contentsOf(SERVICE_GUIDE);
    const std::string opening = "```" + language + "\n";
    // The first block in the language is the one taken. The result leaves out both fences but
    // keeps the newline before the closing one.
    const std::size_t start = guide.find(opening);
    if (start == std::string::npos) throw std::runtime_error("the guide has no example in " + language);
    const std::size_t end = guide.find("```", start + opening.size());
    return guide.substr(start + opening.size(), end - start - opening.size());
}

// Throws unless the text holds `from`, since the guide may have changed since this test was written.
void replace(std::string& text, const std::string& from, const std::string& to) {
    // Changes the first place alone, so a setting that occurs twice needs a second call.
    const std::size_t place = text.find(from);
    if (place == std::string::npos) throw std::runtime_error("the guide no longer says " + from);
    text.replace(place, from.size(), to);
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

// The words of the unit's command line.
std::vector<std::string> serviceCommand(const std::string& unit) {
    // The newline in the key ties the match to the start of a line, so a commented-out command is
    // passed over.
    const std::string key = "\nExecStart=";
    const std::size_t start = unit.find(key) + key.size();
    return wordsOf(unit.substr(start, unit.find('\n', start) - start));
}

// Runs a program to its end, and throws with its last line of output if it fails.
void run(const std::string& program, const std::vector<std::string>& arguments) {
    Process process(arguments, program);
    // The output is read to its end before the wait, since a program that fills its pipe would
    // block and never exit.
    const std::vector<std::string> output = process.readRemainingLines();
    if (process.wait() != 0)
        throw std::runtime_error(program + " failed: " + (output.empty() ? "" : output.back()));
}

sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)},
            .sin_zero = {}};
}

int freeLoopbackPort() {
    // The variable hides the function of the same name, hence the `::`. Binding to port 0 lets the
    // kernel choose a free port, which `getsockname` then reports; closing the socket leaves the
    // port to the program about to be started.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    bind(socket, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    close(socket);
    return ntohs(address.sin_port);
}

// Tells whether something listens on the port. It connects and hangs up without a TLS handshake,
// so it says nothing about the certificate shown there.
bool accepts(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    const bool connected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return connected;
}

// tickmark-service started as the guide's unit starts it, and nginx set up as the guide says, once for each
// certificate, on loopback ports of their own. Both stop when this goes.
class ProxiedService {
public:
    // The order matters: nginx's configuration names the certificate files, and `startProxy` needs
    // both port numbers that `startService` sets.
    ProxiedService() {
        makeCertificates();
        startService();
        startProxy();
    }

    // The host has to be the name localhost, because the client compares it with the name in the
    // certificate. `at` throws if the proxy has no port for this certificate yet.
    QUrl address(Certificate certificate) const {
        return QUrl(QString("https://localhost:%1/").arg(proxyPorts_.at(certificate)));
    }
    fs::path authority() const { return scratch_.path / "authority.pem"; }
    fs::path data() const { return scratch_.path / "data"; }

private:
    void makeCertificates() {
        const auto make = [&](const std::string& name, const std::string& subject,
                              const std::vector<std::string>& extras) {
            // `-x509` gives a self-signed certificate unless the extras name an authority, and
            // `-nodes` leaves the key unencrypted, so that nginx can start without asking for a
            // passphrase.
            std::vector<std::string> arguments =
                wordsOf("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2");
            arguments.insert(arguments.end(), {"-keyout", scratch_.path / (name + ".key"), "-out",
                                               scratch_.path / (name + ".pem"), "-subj", "/CN=" + subject});
            arguments.insert(arguments.end(), extras.begin(), extras.end());
            run("/usr/bin/openssl", arguments);
        };
        // The host goes into the subjectAltName as well as the subject, since clients match the
        // name there. Without `fromAuthority` the certificate signs itself.
        const auto forServer = [&](const std::string& name, const std::string& host, bool fromAuthority) {
            std::vector<std::string> extras{"-addext", "subjectAltName=DNS:" + host, "-addext",
                                            "basicConstraints=critical,CA:FALSE"};
            if (fromAuthority)
                extras.insert(extras.end(), {"-CA", authority(), "-CAkey", scratch_.path / "authority.key"});
            make(name, host, extras);
        };
        // The authority comes first because the next two are signed with its key. Each refused
        // certificate has a single fault: another-name has a trusted signer but the wrong host,
        // nobody-trusted the right host but no trusted signer.
        make("authority", "Tickmark test authority", {});
        forServer("right", "localhost", true);
        forServer("another-name", "tickmark.school.example", true);
        forServer("nobody-trusted", "localhost", false);
    }

    void startService() {
        std::vector<std::string> command = serviceCommand(exampleInGuide("ini"));
        servicePort_ = freeLoopbackPort();
        // An option's value is the word after it, so `++word` steps onto the value and overwrites
        // it. The exchange keeps the guide's own port in `guidePort_`, because `startProxy` has to
        // find that number in the guide's nginx example, and puts the free port in its place.
        for (auto word = command.begin(); word != command.end(); ++word) {
            if (*word == "--data") *++word = data();
            if (*word == "--port") guidePort_ = std::exchange(*++word, std::to_string(servicePort_));
        }
        command.erase(command.begin());  // the program, as installed
        service_.emplace(command);
        service_->readAddress();
    }

    void startProxy() {
        const std::map<Certificate, std::string> names{{Certificate::Right, "right"},
                                                       {Certificate::ForAnotherName, "another-name"},
                                                       {Certificate::FromNobodyTrusted, "nobody-trusted"}};
        const std::string folder = scratch_.path;
        std::string configuration = "pid " + folder + "/nginx.pid;\nerror_log stderr;\nevents {}\nhttp {\n";
        configuration += "access_log off;\n";
        // nginx creates these folders as it starts, and its built-in places for them usually need
        // root, so they are moved into the scratch directory.
        for (const char* temporary : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
            configuration += fmt::format("{}_temp_path {}/{};\n", temporary, folder, temporary);
        for (const auto& [certificate, name] : names) {
            proxyPorts_[certificate] = freeLoopbackPort();
            // The guide's server block is used once for each certificate, with its port, files and
            // upstream changed. A text missing from the guide makes `replace` throw, so the guide
            // cannot drift from this test unnoticed.
            std::string server = exampleInGuide("nginx");
            replace(server, "listen 443 ssl;",
                    fmt::format("listen 127.0.0.1:{} ssl;", proxyPorts_[certificate]));
            replace(server, "/etc/ssl/certs/tickmark.pem", folder + "/" + name + ".pem");
            replace(server, "/etc/ssl/private/tickmark.key", folder + "/" + name + ".key");
            replace(server, "http://127.0.0.1:" + guidePort_,
                    fmt::format("http://127.0.0.1:{}", servicePort_));
            configuration += server;
        }
        // The last brace closes the http block opened above. The stream is a temporary that closes
        // at the end of this statement, so the file is complete before nginx reads it.
        std::ofstream(scratch_.path / "nginx.conf") << configuration << "}\n";

        // With no daemon and no master process, nginx stays the one process started here, and
        // stopping that process stops the whole proxy.
        proxy_.emplace(std::vector<std::string>{"-p", folder, "-c", folder + "/nginx.conf", "-g",
                                                "daemon off; master_process off;"},
                       "/usr/sbin/nginx");
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        // Waits until the ports of all three certificates take connections, for ten seconds at
        // most.
        while (!std::ranges::all_of(proxyPorts_, [](const auto& entry) { return accepts(entry.second); })) {
            if (std::chrono::steady_clock::now() > deadline) {
                // The kill comes first, since the output of an nginx that still runs would have no
                // end to read to.
                proxy_->stop(SIGKILL);
                const std::vector<std::string> output = proxy_->readRemainingLines();
                throw std::runtime_error("nginx did not start: " + (output.empty() ? "" : output.back()));
            }
            std::this_thread::sleep_for(10ms);
        }
    }

    // Members go in reverse order: the proxy, then the service, and the scratch directory last,
    // after the processes that use its files.
    service::ScratchDirectory scratch_;
    int servicePort_ = 0;
    std::string guidePort_;
    std::map<Certificate, int> proxyPorts_;
    std::optional<Process> service_;
    std::optional<Process> proxy_;
};

// `ProxiedService` has to be the first base: `Driver` is constructed with an address that exists
// once the proxy is up, and it is destroyed before the proxy goes.
class Https : protected ProxiedService, public Driver {
protected:
    explicit Https(Certificate certificate = Certificate::Right) : Driver(address(certificate)) {
        // The default configuration belongs to the whole process, so the application's client and
        // the separate network manager below both accept the test's authority. The authority is
        // added to the certificates already trusted and does not replace them.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(QString::fromStdString(authority()));
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
};

TEST_F(Https, AStudentRegistersLogsInSavesAndReadsTheMarksBack) {
    registerStudent();
    click({"higher", "specific", "stats", "begin"});
    // Kept from before the restart, since the check at the end needs to know which skills were
    // answered.
    const Question& question = *questionOnScreen(screen());
    answerRightly();
    click("checknsave");
    EXPECT_EQ(text("begin"), "Next Question");

    // The restarted application has to get the marks from the service, so finding them in its
    // session shows that they were saved.
    restart();
    logIn("Hill School", "Ada", "engine");
    ASSERT_EQ(screen(), screens::mainMenu);
    click({"higher", "choices.summary"});
    // Skills are numbered from 1 and the stored list from 0, so skill 5 is at index 4.
    for (const int skill : questionSkills(question))
        EXPECT_EQ(application->session.storedMarks[0].value(skill - 1),
                  QString::number(maximumMarks(*question.unit, skill)));
}

TEST_F(Https, TheLoginCookieIsMarkedSecure) {
    registerStudent();
    // Asked afresh, since the application's client keeps its cookies to itself.
    QNetworkAccessManager network;
    QNetworkRequest request(web.addressOf("checkclassuser3.php"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = network.post(
        request,
        encodeForm(
            {{"school", "1"}, {"schoolname", "Hill School"}, {"userid", "Ada"}, {"passwordid", "engine"}}));
    // The spy runs the event loop while it waits. It is in place before the loop can deliver the
    // reply, so the signal cannot be missed.
    ASSERT_TRUE(QSignalSpy(reply, &QNetworkReply::finished).wait(10000));
    const auto cookies = reply->header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();
    ASSERT_EQ(cookies.size(), 1);
    // nginx reaches the service over plain HTTP, so the Secure mark does not follow from the
    // service's own connection.
    EXPECT_TRUE(cookies[0].isSecure());
    EXPECT_TRUE(cookies[0].isHttpOnly());
    reply->deleteLater();
}

class WrongCertificate : public Https, public testing::WithParamInterface<Certificate> {
protected:
    // `GetParam` is static, so it may be called here before the `WithParamInterface` base is
    // constructed.
    WrongCertificate() : Https(GetParam()) {}
};

TEST_P(WrongCertificate, IsRefusedWithTheNetworkFailureMessage) {
    // This student was never registered. A message about a wrong login in place of the network
    // failure would mean that the request had got through.
    logIn("Hill School", "Ada", "engine");
    EXPECT_EQ(text("errorlogin"), unreachable);
    EXPECT_EQ(screen(), screens::login);
}

INSTANTIATE_TEST_SUITE_P(Https, WrongCertificate,
                         testing::Values(Certificate::ForAnotherName, Certificate::FromNobodyTrusted));

TEST(ServiceUnit, IsStartedWhereTheProgramIsInstalledAndPassesSystemdsChecks) {
    std::string unit = exampleInGuide("ini");
    const std::string installed = std::string(INSTALL_PREFIX) + "/bin/tickmark-service";
    ASSERT_EQ(serviceCommand(unit).at(0), installed);
    // systemd-analyze checks that the command exists, so the program just built takes the place of
    // the installed path, which the assertion above has already compared.
    replace(unit, "ExecStart=" + installed, std::string("ExecStart=") + SERVICE_PROGRAM);

    const service::ScratchDirectory scratch;
    std::ofstream(scratch.path / "tickmark.service") << unit;
    Process verify({"verify", scratch.path / "tickmark.service"}, "/usr/bin/systemd-analyze");
    // systemd-analyze can print a warning and still exit with 0, so the output has to be empty
    // too.
    EXPECT_THAT(verify.readRemainingLines(), IsEmpty());
    EXPECT_EQ(verify.wait(), 0);
}

}  // namespace
}  // namespace tickmark
