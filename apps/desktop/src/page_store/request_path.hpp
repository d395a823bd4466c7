// Turns the path of a request for the app origin into the store key to look
// up first. The fallbacks after that key live in PageStore::answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velorin::page_store {

inline constexpr std::string_view start_page_key = "/index.html";

// Longer request paths are not worth decoding: no key is anywhere near this long.
inline constexpr std::size_t max_request_path = 2048;

// The key for a request path: query and fragment dropped, percent-escapes
// decoded, one trailing "/" removed, the empty path meaning the start page.
// Paths that cannot name a stored file (not starting with "/", malformed
// escapes, NUL bytes, too long) give nothing, which answers the start page.
[[nodiscard]] std::optional<std::string> request_key(std::string_view path);

}  // namespace velorin::page_store
