// The web service that keeps students' accounts, marks and progress.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace tickmark::service {

struct Options {
    std::filesystem::path dataDirectory;
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;  // 0 takes any free port
    // How long a client may take to send a whole request, or to accept a reply.
    std::chrono::milliseconds patience = std::chrono::seconds(20);
};

// Serves on threads of its own from construction to destruction, and leaves signals alone.
class Server {
public:
    // Throws std::runtime_error, with one line fit to show, when it cannot start.
    explicit Server(const Options& options);
    // Gives the requests under way a moment to be answered.
    ~Server();

    std::string address() const;  // "http://127.0.0.1:8080/"

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

}  // namespace tickmark::service
