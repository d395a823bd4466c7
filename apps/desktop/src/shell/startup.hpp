// Start-up: everything the window needs, built on a thread of its own before
// the window exists.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "page_store/page_store.hpp"
#include "result.hpp"
#include "shell/config.hpp"

namespace velorin::shell {

inline constexpr std::size_t startup_stack_bytes = std::size_t{8} << 20;

struct Program {
    const Config& config;
    page_store::PageStore store;
    std::string page_script;
    std::filesystem::path executable;  // started again by restart
};

// Opens the page store and builds the configuration, on the calling thread.
[[nodiscard]] Result<Program> build_program(std::span<const std::uint8_t> store);

// build_program on a separate thread with an 8 MiB stack, waited for.
[[nodiscard]] Result<Program> start_up(std::span<const std::uint8_t> store);

}  // namespace velorin::shell
