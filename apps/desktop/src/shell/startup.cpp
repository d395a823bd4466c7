#include "shell/startup.hpp"

#include <exception>
#include <optional>

#include "platform/process.hpp"
#include "shell/page_script.hpp"

namespace velorin::shell {

Result<Program> build_program(std::span<const std::uint8_t> store) {
    auto pages = page_store::PageStore::open(store);
    if (!pages) return pages.error();
    auto executable = platform::executable_path();
    if (!executable) return executable.error();
    return Program{config, *pages, page_script(config), std::move(executable).value()};
}

Result<Program> start_up(std::span<const std::uint8_t> store) {
    std::optional<Result<Program>> built;
    // An exception must not leave the thread's entry, where it would end the
    // process by abort instead of as a failed start-up.
    bool started = platform::run_on_thread(startup_stack_bytes, [&] {
        try {
            built.emplace(build_program(store));
        } catch (const std::exception& error) {
            built.emplace(make_error(ErrorCode::configuration, error.what()));
        }
    });
    if (!started) return make_error(ErrorCode::startup_thread, "unable to create thread with 8MiB stack");
    if (!*built) return make_error(ErrorCode::configuration, built->error().message);
    return std::move(*built).value();
}

}  // namespace velorin::shell
