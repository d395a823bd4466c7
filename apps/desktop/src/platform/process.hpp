// Process facilities the shell needs from the operating system.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>

#include "result.hpp"

namespace velorin::platform {

// Runs work on a new thread with the given stack size and waits for it.
// False when the thread could not be created.
[[nodiscard]] bool run_on_thread(std::size_t stack_bytes, const std::function<void()>& work);

// The program file of this process.
[[nodiscard]] Result<std::filesystem::path> executable_path();

// Replaces this process with a new start of the program file; returns only
// when that failed.
[[nodiscard]] Error start_again(const std::filesystem::path& executable);

}  // namespace velorin::platform
