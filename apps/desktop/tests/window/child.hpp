// A child process for the window tests: started with its own environment,
// its standard output read line by line with time limits.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velorin::window_test {

using namespace std::chrono_literals;
using Environment = std::map<std::string, std::string>;

// Where the child's standard error goes.
enum class Errors { inherit, capture, discard };

class Child {
public:
    Child(const std::vector<std::string>& command, const Environment& environment, Errors errors = Errors::inherit);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The next line of output starting with prefix (earlier lines are kept
    // in lines()), or nothing when none came in time.
    std::optional<std::string> wait_for(std::string_view prefix, std::chrono::milliseconds limit = 15s);
    // Every line of output read so far.
    const std::vector<std::string>& lines() const { return lines_; }
    // Waits for the exit; the status, or nothing when it did not end in time.
    std::optional<int> wait_exit(std::chrono::milliseconds limit = 10s);
    void signal(int number) const;
    int pid() const { return pid_; }

private:
    enum class Read { data, timeout, end };
    Read read_some(std::chrono::milliseconds limit);

    int pid_ = -1;
    int output_ = -1;
    std::string pending_;
    std::vector<std::string> lines_;
    std::size_t consumed_ = 0;
    std::optional<int> status_;
};

// Runs a command to its end and gives its standard output.
std::string run_command(const std::vector<std::string>& command, const Environment& environment);

}  // namespace velorin::window_test
