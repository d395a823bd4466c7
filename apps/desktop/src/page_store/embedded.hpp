// The page store linked into this executable (see embed.S.in).
#pragma once

#include <cstdint>
#include <span>

namespace velorin::page_store {

[[nodiscard]] std::span<const std::uint8_t> embedded_store();

}  // namespace velorin::page_store
