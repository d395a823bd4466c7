// The native end of the page bridge: one message shape in, one reply out.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "result.hpp"
#include "shell/config.hpp"

namespace velorin::shell {

// One call of the page: {"id": n, "method": "...", "params": ...} as JSON text.
struct Call {
    std::int64_t id;
    std::string method;
    nlohmann::json params;
};

[[nodiscard]] Result<Call> parse_call(std::string_view message);

// True when the address belongs to the app origin exactly: same scheme and
// host, no user information, no port.
[[nodiscard]] bool is_app_origin(std::string_view address, const AppOrigin& origin);

// How an operation answers the call that started it; exactly one of the two
// is called, possibly later and from the main thread.
struct Reply {
    std::function<void(const nlohmann::json& value)> resolve;
    std::function<void(std::string_view message)> reject;
};

class Bridge {
public:
    using Operation = std::function<void(const nlohmann::json& params, Reply reply)>;

    explicit Bridge(const Config& config) : config_(config) {}

    // Makes an operation callable, provided the page permissions grant it.
    void provide(std::string_view method, Operation operation);

    // Answers one message of the page shown at page_address. Pages outside
    // the app origin, malformed messages and operations that are not granted
    // are refused.
    void dispatch(std::string_view message, std::string_view page_address, const Reply& reply) const;

private:
    const Config& config_;
    std::map<std::string, Operation, std::less<>> operations_;
};

}  // namespace velorin::shell
