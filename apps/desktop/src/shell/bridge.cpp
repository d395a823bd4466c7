#include "shell/bridge.hpp"

#include <algorithm>

namespace velorin::shell {
namespace {

Error bridge_error(std::string message) {
    return make_error(ErrorCode::bridge, "bridge: " + std::move(message));
}

bool granted(const Config& config, std::string_view method) {
    return std::find(config.permissions.begin(), config.permissions.end(), method) != config.permissions.end();
}

}  // namespace

Result<Call> parse_call(std::string_view message) {
    auto json = nlohmann::json::parse(message, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return bridge_error("malformed message");
    auto id = json.find("id");
    auto method = json.find("method");
    if (id == json.end() || !id->is_number_integer() || method == json.end() || !method->is_string()) {
        return bridge_error("malformed message");
    }
    auto params = json.find("params");
    return Call{id->get<std::int64_t>(), method->get<std::string>(),
                params == json.end() ? nlohmann::json() : *params};
}

bool is_app_origin(std::string_view address, const AppOrigin& origin) {
    if (!address.starts_with(origin.origin)) return false;
    auto rest = address.substr(origin.origin.size());
    return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

void Bridge::provide(std::string_view method, Operation operation) {
    if (granted(config_, method)) operations_.insert_or_assign(std::string(method), std::move(operation));
}

void Bridge::dispatch(std::string_view message, std::string_view page_address, const Reply& reply) const {
    if (!is_app_origin(page_address, config_.origin)) {
        reply.reject("bridge: refused for a page outside the app");
        return;
    }
    auto call = parse_call(message);
    if (!call) {
        reply.reject(call.error().message);
        return;
    }
    auto operation = operations_.find(call->method);
    if (operation == operations_.end()) {
        reply.reject("bridge: not permitted: " + call->method);
        return;
    }
    operation->second(call->params, reply);
}

}  // namespace velorin::shell
