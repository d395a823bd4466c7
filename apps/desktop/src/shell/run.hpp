// The whole life of the process: start-up, window, and its ending.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/engine.hpp"

namespace velorin::shell {

// Called with the engine before its event loop starts.
using Prepare = std::function<void(platform::Engine&)>;

// Runs the program over the given page store and returns the process's exit
// status; failures are written to standard error here and nowhere else.
[[nodiscard]] int run(std::span<const std::uint8_t> store, const Prepare& prepare = {});

}  // namespace velorin::shell
