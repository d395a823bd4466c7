#include "page_store/embedded.hpp"

extern "C" {
extern const std::uint8_t velorin_page_store_begin[];
extern const std::uint8_t velorin_page_store_end[];
}

namespace velorin::page_store {

std::span<const std::uint8_t> embedded_store() {
    return {velorin_page_store_begin, velorin_page_store_end};
}

}  // namespace velorin::page_store
