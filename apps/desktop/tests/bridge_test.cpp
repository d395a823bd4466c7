#include <gtest/gtest.h>

#include "shell/bridge.hpp"
#include "shell/config.hpp"

namespace velorin::shell {
namespace {

struct Outcome {
    std::optional<nlohmann::json> value;
    std::optional<std::string> refusal;
};

Outcome call(const Bridge& bridge, std::string_view message, std::string_view page) {
    Outcome outcome;
    bridge.dispatch(message, page,
                    Reply{[&](const nlohmann::json& v) { outcome.value = v; },
                          [&](std::string_view m) { outcome.refusal = std::string(m); }});
    return outcome;
}

TEST(Bridge, AnswersGrantedOperationsOnlyForPagesOfTheAppOrigin) {
    Bridge bridge(config);
    int restarts = 0;
    nlohmann::json seen_params;
    bridge.provide("restart", [&](const nlohmann::json& params, const Reply& reply) {
        ++restarts;
        seen_params = params;
        reply.resolve(nullptr);
    });
    bridge.provide("open", [&](const nlohmann::json&, const Reply& reply) { reply.resolve(true); });

    const std::string restart = R"({"id":1,"method":"restart","params":{"why":"update"}})";
    struct Case {
        std::string message;
        std::string page;
        std::optional<std::string> refusal;  // none: answered
    };
    const std::string outside = "bridge: refused for a page outside the app";
    const std::vector<Case> cases = {
        {restart, "velorin://app.localhost/", std::nullopt},
        {restart, "velorin://app.localhost/quiz/ticket/3?x=1#y", std::nullopt},
        {restart, "velorin://app.localhost", std::nullopt},
        {restart, "https://example.com/credits", outside},
        {restart, "velorin://app.localhost.example.com/", outside},
        {restart, "velorin://app.localhost@example.com/", outside},
        {restart, "velorin://app.localhost:8080/", outside},
        {restart, "velorin://other.localhost/", outside},
        {restart, "http://app.localhost/", outside},
        {restart, "about:blank", outside},
        {restart, "", outside},
        {R"({"id":2,"method":"open","params":{"url":"https://example.com"}})", "velorin://app.localhost/",
         "bridge: not permitted: open"},
        {R"({"id":3,"method":"install","params":null})", "velorin://app.localhost/", "bridge: not permitted: install"},
        {"not json", "velorin://app.localhost/", "bridge: malformed message"},
        {R"([1,2])", "velorin://app.localhost/", "bridge: malformed message"},
        {R"({"id":"1","method":"restart"})", "velorin://app.localhost/", "bridge: malformed message"},
        {R"({"id":1,"method":7})", "velorin://app.localhost/", "bridge: malformed message"},
        {R"({"method":"restart"})", "velorin://app.localhost/", "bridge: malformed message"},
    };
    int expected_restarts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message + " from " + c.page);
        auto outcome = call(bridge, c.message, c.page);
        if (c.refusal) {
            EXPECT_EQ(outcome.refusal, c.refusal);
            EXPECT_FALSE(outcome.value);
        } else {
            ++expected_restarts;
            EXPECT_FALSE(outcome.refusal);
            EXPECT_EQ(outcome.value, nlohmann::json(nullptr));
        }
    }
    EXPECT_EQ(restarts, expected_restarts);
    EXPECT_EQ(seen_params, nlohmann::json({{"why", "update"}}));
}

TEST(Bridge, ParsesTheOneMessageShape) {
    auto call = parse_call(R"({"id":42,"method":"restart"})");
    ASSERT_TRUE(call.ok());
    EXPECT_EQ(call->id, 42);
    EXPECT_EQ(call->method, "restart");
    EXPECT_TRUE(call->params.is_null());
}

}  // namespace
}  // namespace velorin::shell
