// The content type the web view receives for a stored file.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace velorin::page_store {

// Follows the file's first bytes where they identify a picture, a sound, a
// font or a binary glTF model, and the key's extension otherwise.
[[nodiscard]] std::string_view content_type(std::string_view key, std::span<const std::uint8_t> bytes);

}  // namespace velorin::page_store
