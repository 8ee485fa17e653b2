#pragma once
// Starts the built demo game server (tools/nox-demo-server) as a child process on a port the
// system picks, reads the port from its first output line, and stops it (SIGTERM, then
// SIGKILL after a bounded wait) when it goes out of scope.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "../support/Poll.h"  // relative: the benchmarks include this header too

extern char** environ;

namespace nettest {

class DemoServerProcess {
public:
    // extraArgs: e.g. {"--config", path}. ok() tells whether it started and printed a port.
    explicit DemoServerProcess(const std::string& executable, std::vector<std::string> extraArgs = {}) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        std::vector<std::string> args = {executable, "--port", "0", "--seconds", "120"};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (pid_ > 0) port_ = readPort(out[0]);
        ::close(out[0]);
    }
    ~DemoServerProcess() { Stop(); }
    DemoServerProcess(const DemoServerProcess&) = delete;
    DemoServerProcess& operator=(const DemoServerProcess&) = delete;

    bool ok() const { return pid_ > 0 && port_ > 0; }
    int port() const { return port_; }

    // Waits for the server to end by itself; its exit status, or -2 when it still runs.
    int WaitExit(std::chrono::milliseconds timeout) {
        if (pid_ <= 0) return -1;
        int status = 0;
        if (!reaped(status, timeout)) return -2;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Stops the server with the signal (SIGTERM, SIGINT); returns its exit status (-1 when it
    // had to be killed after 5 s or never ran).
    int Stop(int signal = SIGTERM) {
        if (pid_ <= 0) return -1;
        ::kill(pid_, signal);
        int status = 0;
        if (!reaped(status, std::chrono::seconds(5))) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // A run of the server that ends by itself (bad options, --help): its exit code (-1 when
    // it did not exit normally or within 10 s) and its output.
    struct Finished {
        int code = -1;
        std::string out, err;
    };
    static Finished RunToEnd(const std::string& executable, std::vector<std::string> args) {
        Finished f;
        int out[2], err[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return f;
        if (::pipe2(err, O_CLOEXEC) != 0) {
            ::close(out[0]);
            ::close(out[1]);
            return f;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        args.insert(args.begin(), executable);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        if (::posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ::close(err[1]);
        // Both outputs until the program closes them (it exits) or the bound passes.
        pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        std::string* into[2] = {&f.out, &f.err};
        int open = pid > 0 ? 2 : 0;
        noxtest::PollUntil(
            [&] { return open == 0; },
            [&] {
                if (::poll(fds, 2, 10) <= 0) return;
                for (int i = 0; i < 2; ++i) {
                    if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
                    char buf[4096];
                    ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
                    if (n > 0) into[i]->append(buf, static_cast<size_t>(n));
                    else fds[i].fd = -1, --open;
                }
            },
            std::chrono::seconds(10), std::chrono::milliseconds(0));
        ::close(out[0]);
        ::close(err[0]);
        if (pid <= 0) return f;
        int status = 0;
        if (open != 0) ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        f.code = open == 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return f;
    }

private:
    // Waits up to the bound for the server to end; true (status set, the server forgotten)
    // when it did.
    bool reaped(int& status, std::chrono::milliseconds bound) {
        bool done = noxtest::PollUntil([&] { return ::waitpid(pid_, &status, WNOHANG) != 0; }, {}, bound,
                                       std::chrono::milliseconds(2));
        if (done) pid_ = -1;
        return done;
    }

    static int readPort(int fd) {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buf[256];
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0) break;
            line.append(buf, static_cast<size_t>(n));
        }
        const std::string marker = "listening on 127.0.0.1:";
        auto at = line.find(marker);
        return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + marker.size());
    }

    pid_t pid_ = -1;
    int port_ = 0;
};

#ifdef NOX_BINARY_DIR
inline std::string DemoServerPath() { return std::string(NOX_BINARY_DIR) + "/tools/nox-demo-server"; }
#endif

}  // namespace nettest
