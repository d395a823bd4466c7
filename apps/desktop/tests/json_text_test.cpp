#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "shell/json_text.hpp"

namespace velorin::shell {
namespace {

using namespace std::string_literals;

TEST(JsonString, EscapesWhatWouldEndOrBreakTheLiteral) {
    struct Case {
        std::string in;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"", R"("")"},
        {"Velorin 0.3.93", R"("Velorin 0.3.93")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"line\nbreak\r\ttab\b\f", R"("line\nbreak\r\ttab\b\f")"},
        {"nul\0byte"s, R"("nul\u0000byte")"},
        {"\x01\x1f\x7f", R"("\u0001\u001f\u007f")"},
        {"</script><!--", R"("\u003c/script\u003e\u003c!--")"},
        {"\u2028\u2029", R"("\u2028\u2029")"},
        {"Ўзбекча ёзув", "\"Ўзбекча ёзув\""},
        {"emoji \U0001F697", "\"emoji \U0001F697\""},
        {"bad \xC3 byte", R"("bad \ufffd byte")"},
        {"\xE2\x82", R"("\ufffd\ufffd")"},
        {"overlong \xC0\xAF", R"("overlong \ufffd\ufffd")"},
        {"surrogate \xED\xA0\x80", R"("surrogate \ufffd\ufffd\ufffd")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(json_string(c.in), c.out);
    }
}

TEST(JsonString, ValidTextReadsBackUnchanged) {
    for (std::string text : {"plain"s, "quote \" and \\ and \n"s, "\u2028 < > &"s, "ru: Загрузка…"s, "\0\x1f"s}) {
        EXPECT_EQ(nlohmann::json::parse(json_string(text)).get<std::string>(), text);
    }
}

}  // namespace
}  // namespace velorin::shell
