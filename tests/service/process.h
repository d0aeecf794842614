// A program run by a test, whose output the test reads.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tickmark::service {

// A program of the test's own choosing, by default tickmark-service.
class Process {
public:
    explicit Process(std::vector<std::string> arguments, std::string program = SERVICE_PROGRAM) {
        arguments.insert(arguments.begin(), std::move(program));
        std::vector<char*> pointers;
        for (std::string& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        id_ = fork();
        if (id_ < 0) throw std::runtime_error("no process");
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ends[1], STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
            execv(pointers[0], pointers.data());
            _exit(127);
        }
        close(ends[1]);
        output_ = ends[0];
    }
    Process(const Process&) = delete;
    ~Process() {
        if (id_ != 0) stop(SIGKILL);
        close(output_);
    }

    std::string readLine() {
        std::string line;
        for (char character = 0; read(output_, &character, 1) == 1 && character != '\n';) line += character;
        return line;
    }
    std::string readAddress() {
        const std::string line = readLine();
        return line.substr(line.find("http://"));
    }
    // Blocks until the process has gone, so that its output never fills the pipe and holds it up.
    std::vector<std::string> readRemainingLines() {
        std::vector<std::string> lines(1);
        std::array<char, 4096> bytes;
        for (ssize_t size; (size = read(output_, bytes.data(), bytes.size())) > 0;) {
            for (const char byte : std::string_view(bytes.data(), static_cast<std::size_t>(size))) {
                if (byte == '\n') {
                    lines.emplace_back();
                } else {
                    lines.back() += byte;
                }
            }
        }
        if (lines.back().empty()) lines.pop_back();
        return lines;
    }

    void limit(decltype(RLIMIT_FSIZE) resource, rlim_t value) {
        rlimit limits{};
        prlimit(id_, resource, nullptr, &limits);
        limits.rlim_cur = std::min(value, limits.rlim_max);
        ASSERT_EQ(prlimit(id_, resource, &limits, nullptr), 0);
    }

    // These give the exit code, or -1 for death by a signal.
    int wait() {
        int status = 0;
        waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int stop(int signal) {
        kill(id_, signal);
        return wait();
    }

private:
    pid_t id_;
    int output_;
};

}  // namespace tickmark::service
