// Build-time side of the page store: reads the web build's output folder and
// writes the store that the executable links in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "page_store/page_store.hpp"
#include "result.hpp"

namespace velorin::page_store {

// Brotli's densest setting: packing happens once per build and unchanged
// files are taken over from the previous store, while decompression speed
// hardly depends on the quality the file was packed with.
inline constexpr int brotli_quality = 11;
inline constexpr int brotli_window_bits = 24;

struct SourceFile {
    std::string key;    // "/" followed by the path inside the folder
    std::string bytes;
};

// Every regular file under root, keyed by its path with "/" separators.
[[nodiscard]] Result<std::vector<SourceFile>> read_tree(const std::filesystem::path& root);

struct PackStats {
    std::size_t files = 0;
    std::size_t reused = 0;        // taken over from the previous store unchanged
    std::uint64_t file_bytes = 0;
    std::uint64_t stored_bytes = 0; // compressed values
};

struct Packed {
    std::vector<std::uint8_t> store;
    PackStats stats;
};

// Compresses each file on its own, on all cores. Files whose bytes equal an
// entry of `previous` keep that entry's compressed value.
[[nodiscard]] Result<Packed> pack(std::vector<SourceFile> files, const PageStore* previous = nullptr);

// Replaces the file only when its content differs, so an unchanged store does
// not cause the executable to be linked again.
[[nodiscard]] Result<void> write_if_changed(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace velorin::page_store
