#include "child.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace velorin::window_test {

Child::Child(const std::vector<std::string>& command, const Environment& environment, Errors errors) {
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> entries;
    for (const auto& [name, value] : environment) entries.push_back(name + "=" + value);
    std::vector<char*> argv, envp;
    for (const auto& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    for (auto& entry : entries) envp.push_back(entry.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        setpgid(0, 0);
        dup2(pipe_ends[1], STDOUT_FILENO);
        if (errors == Errors::capture) dup2(pipe_ends[1], STDERR_FILENO);
        if (errors == Errors::discard) {
            int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDERR_FILENO);
        }
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(pipe_ends[1]);
    output_ = pipe_ends[0];
}

Child::~Child() {
    if (!status_) {
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(output_);
}

Child::Read Child::read_some(std::chrono::milliseconds limit) {
    pollfd watch{output_, POLLIN, 0};
    if (poll(&watch, 1, static_cast<int>(limit.count())) <= 0) return Read::timeout;
    char buffer[4096];
    auto got = read(output_, buffer, sizeof buffer);
    if (got <= 0) return Read::end;
    pending_.append(buffer, static_cast<std::size_t>(got));
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
        lines_.push_back(pending_.substr(0, end));
        pending_.erase(0, end + 1);
    }
    return Read::data;
}

std::optional<std::string> Child::wait_for(std::string_view prefix, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        while (consumed_ < lines_.size()) {
            const auto& line = lines_[consumed_++];
            if (line.starts_with(prefix)) return line;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= 0ms || read_some(left) == Read::end) return std::nullopt;
    }
}

std::optional<int> Child::wait_exit(std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!status_) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            kill(-pid_, SIGKILL);  // what it left behind (the web view's processes)
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        usleep(20000);
    }
    return status_;
}

void Child::signal(int number) const { kill(pid_, number); }

std::string run_command(const std::vector<std::string>& command, const Environment& environment) {
    Child child(command, environment, Errors::discard);
    while (child.wait_for("", 10s)) {
    }
    child.wait_exit();
    std::string out;
    for (const auto& line : child.lines()) out += line + "\n";
    return out;
}

}  // namespace velorin::window_test
