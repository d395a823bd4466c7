// The one way a value enters script text: as a JSON string literal that is
// also a valid JavaScript string literal inside any script.
#pragma once

#include <string>
#include <string_view>

namespace velorin::shell {

// Quotes and escapes text; invalid UTF-8 becomes U+FFFD, and U+2028, U+2029,
// "<" and ">" are escaped so the literal is safe inside script and markup.
[[nodiscard]] std::string json_string(std::string_view text);

}  // namespace velorin::shell
