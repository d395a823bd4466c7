// The embedded page store: an immutable map from request path to one
// brotli-compressed file, read in place from the executable image.
// Read-only after open(), so any thread may answer requests at any time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "result.hpp"

namespace velorin::page_store {

struct Entry {
    std::string_view key;
    std::span<const std::uint8_t> compressed;
    std::uint64_t size;  // bytes after decompression
};

// Decompressed bytes, owned by whoever sends them; the store keeps no copy.
struct Body {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;

    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return {data.get(), size}; }
};

struct Answer {
    std::string_view key;           // the stored file that answered
    std::string_view content_type;
    Body body;
};

class PageStore {
public:
    // Checks the header and every index record against the store's bounds,
    // so that later lookups never read outside it.
    [[nodiscard]] static Result<PageStore> open(std::span<const std::uint8_t> store);

    [[nodiscard]] std::size_t size() const { return count_; }
    [[nodiscard]] Entry entry(std::size_t index) const;
    [[nodiscard]] std::optional<Entry> find(std::string_view key) const;

    // Answers one request path of the app origin: the file itself, else the
    // path with ".html", with "/index.html", else the start page.
    [[nodiscard]] Result<Answer> answer(std::string_view request_path) const;

private:
    PageStore(std::span<const std::uint8_t> store, std::size_t count) : store_(store), count_(count) {}

    std::span<const std::uint8_t> store_;
    std::size_t count_;
};

// Decompresses one entry into a buffer of its own.
[[nodiscard]] Result<Body> decompress(const Entry& entry);

}  // namespace velorin::page_store
