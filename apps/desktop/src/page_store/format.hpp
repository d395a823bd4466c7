// Binary layout of the page store, shared by the packer that writes it and
// the runtime that reads it from the executable image.
//
//   header   magic "VLPAGES1", u32 entry count, u32 zero
//   index    one record per file, sorted by key bytes (binary-searched)
//   keys     the keys' bytes, back to back
//   values   each file's bytes compressed on its own with brotli
//
// Numbers are little-endian; offsets count from the start of the store.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

namespace velorin::page_store::format {

static_assert(std::endian::native == std::endian::little, "the store is written and read little-endian");

inline constexpr std::array<char, 8> magic{'V', 'L', 'P', 'A', 'G', 'E', 'S', '1'};
inline constexpr std::size_t header_size = 16;
inline constexpr std::size_t record_size = 40;

struct Record {
    std::uint64_t key_offset;
    std::uint64_t value_offset;
    std::uint64_t value_size;   // compressed bytes
    std::uint64_t file_size;    // bytes after decompression
    std::uint32_t key_size;
};

// Field positions inside one index record.
inline constexpr std::size_t at_key_offset = 0;
inline constexpr std::size_t at_value_offset = 8;
inline constexpr std::size_t at_value_size = 16;
inline constexpr std::size_t at_file_size = 24;
inline constexpr std::size_t at_key_size = 32;

template <class T>
T read(const std::uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T>
void write(std::uint8_t* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

inline Record read_record(const std::uint8_t* at) {
    return Record{read<std::uint64_t>(at + at_key_offset), read<std::uint64_t>(at + at_value_offset),
                  read<std::uint64_t>(at + at_value_size), read<std::uint64_t>(at + at_file_size),
                  read<std::uint32_t>(at + at_key_size)};
}

inline void write_record(std::uint8_t* at, const Record& r) {
    write(at + at_key_offset, r.key_offset);
    write(at + at_value_offset, r.value_offset);
    write(at + at_value_size, r.value_size);
    write(at + at_file_size, r.file_size);
    write(at + at_key_size, r.key_size);
    write(at + at_key_size + 4, std::uint32_t{0});
}

}  // namespace velorin::page_store::format
