// Builds page stores in memory for the tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_store/pack.hpp"
#include "page_store/page_store.hpp"

namespace velorin::page_store::testing {

inline std::vector<std::uint8_t> packed(std::vector<SourceFile> files) {
    auto result = pack(std::move(files));
    EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
    return result.ok() ? std::move(result).value().store : std::vector<std::uint8_t>{};
}

inline PageStore opened(const std::vector<std::uint8_t>& bytes) {
    auto store = PageStore::open(bytes);
    if (!store) throw std::runtime_error(store.error().message);
    return *store;
}

inline std::string text_of(const Body& body) {
    return std::string(reinterpret_cast<const char*>(body.data.get()), body.size);
}

}  // namespace velorin::page_store::testing
