#include "shell/run.hpp"

#include <cstdio>

#include "platform/process.hpp"
#include "shell/startup.hpp"

namespace velorin::shell {
namespace {

// Start-up failures end like a failed start-up thread; everything after
// them is an error while running.
int report(const Error& error) {
    bool startup = error.code == ErrorCode::startup_thread || error.code == ErrorCode::configuration;
    if (startup) {
        std::fprintf(stderr, "%s\n", error.message.c_str());
    } else {
        std::fprintf(stderr, "error while running %s: %s\n", std::string(config.product).c_str(), error.message.c_str());
    }
    return startup ? 101 : 1;
}

}  // namespace

int run(std::span<const std::uint8_t> store, const Prepare& prepare) {
    auto program = start_up(store);
    if (!program) return report(program.error());
    auto ending = [&] {
        platform::Engine engine(*program);
        if (prepare) prepare(engine);
        return engine.run();
    }();
    if (!ending) return report(ending.error());
    if (*ending == Ending::restart) return report(platform::start_again(program->executable));
    return 0;
}

}  // namespace velorin::shell
