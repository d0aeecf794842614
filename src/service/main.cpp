// tickmark-service: the web service as a program of its own, for a school.
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "service/import.h"
#include "service/server.h"

namespace {

using namespace tickmark::service;

// Raises the soft limit on open files to the hard one, since each connection takes a descriptor.
// If that fails, the service runs with the limit it was given.
void allowManyConnections() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void serveUntilStopped(const Options& options) {
    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    allowManyConnections();

    // Its threads inherit the blocked signals from this one. It is destroyed as this function
    // returns, which is what stops the service in good order.
    const Server server(options);
    std::cout << "Listening on " << server.address() << std::endl;
    int received = 0;
    // Either signal ends the wait, and which one it was makes no difference.
    sigwait(&stopSignals, &received);
}

// Prints only once the import has been committed. A failed import throws past this to main, so no
// count is shown.
void importAndReport(const std::filesystem::path& dataDirectory, const std::filesystem::path& csvFile) {
    const ImportResult result = importAccounts(dataDirectory, csvFile);
    for (const int line : result.takenLines)
        std::cout << "Line " << line << " skipped: the school already has that user id.\n";
    std::cout << "Imported " << result.added << (result.added == 1 ? " account.\n" : " accounts.\n");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::filesystem::path csvFile;

    CLI::App app("Keeps Tickmark students' accounts, marks and progress.", "tickmark-service");
    app.add_option("--data", options.dataDirectory, "The folder for the database, made if need be")
        ->type_name("DIR")
        ->required();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "The port to listen on; by default, any that is free");
    // The fallthrough lets the program's own options follow the subcommand, as in "import
    // pupils.csv --data DIR".
    CLI::App* import =
        app.add_subcommand("import", "Make accounts from a CSV file, then exit")->fallthrough();
    import->add_option("file", csvFile, "Rows of school name, user id and password")->required();
    // Returns from main here for --help or for arguments that do not parse.
    CLI11_PARSE(app, argc, argv);

    // A closed log pipe or a file size limit is an error to report, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    // A write past the limit then fails with an error code, which Store::transact can answer by
    // copying the log back and trying again.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        // True when the subcommand was given; without it the program serves.
        if (*import) {
            importAndReport(options.dataDirectory, csvFile);
        } else {
            serveUntilStopped(options);
        }
    } catch (const std::exception& error) {
        std::cerr << "tickmark-service: " << error.what() << '\n';
        return 1;
    }
}
