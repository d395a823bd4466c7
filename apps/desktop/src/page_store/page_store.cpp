#include "page_store/page_store.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <string>

#include "page_store/content_type.hpp"
#include "page_store/format.hpp"
#include "page_store/request_path.hpp"

namespace velorin::page_store {
namespace {

Error store_error(std::string_view what) {
    return make_error(ErrorCode::page_store, "page store: " + std::string(what));
}

// No file of a web build comes near this; a larger size means a damaged index.
constexpr std::uint64_t max_file_size = std::uint64_t{1} << 30;

bool fits(std::uint64_t offset, std::uint64_t size, std::size_t total) {
    return offset <= total && size <= total - offset;
}

}  // namespace

Result<PageStore> PageStore::open(std::span<const std::uint8_t> store) {
    using namespace format;
    if (store.size() < header_size || !std::equal(magic.begin(), magic.end(), store.begin())) {
        return store_error("not a page store");
    }
    auto count = read<std::uint32_t>(store.data() + magic.size());
    if (!fits(header_size, std::uint64_t{count} * record_size, store.size())) {
        return store_error("index is truncated");
    }
    std::string_view previous;
    for (std::size_t i = 0; i < count; ++i) {
        auto record = read_record(store.data() + header_size + i * record_size);
        if (!fits(record.key_offset, record.key_size, store.size()) ||
            !fits(record.value_offset, record.value_size, store.size())) {
            return store_error("entry is truncated");
        }
        if (record.file_size > max_file_size) return store_error("entry has a malformed size");
        std::string_view key(reinterpret_cast<const char*>(store.data() + record.key_offset), record.key_size);
        if (key.empty() || key.front() != '/') return store_error("entry has a malformed key");
        if (i > 0 && !(previous < key)) return store_error("index is not sorted");
        previous = key;
    }
    return PageStore(store, count);
}

Entry PageStore::entry(std::size_t index) const {
    auto record = format::read_record(store_.data() + format::header_size + index * format::record_size);
    return Entry{
        std::string_view(reinterpret_cast<const char*>(store_.data() + record.key_offset), record.key_size),
        store_.subspan(record.value_offset, record.value_size), record.file_size};
}

std::optional<Entry> PageStore::find(std::string_view key) const {
    std::size_t low = 0;
    std::size_t high = count_;
    while (low < high) {
        std::size_t middle = low + (high - low) / 2;
        auto candidate = entry(middle);
        if (candidate.key < key) {
            low = middle + 1;
        } else if (key < candidate.key) {
            high = middle;
        } else {
            return candidate;
        }
    }
    return std::nullopt;
}

Result<Answer> PageStore::answer(std::string_view request_path) const {
    std::optional<Entry> found;
    if (auto key = request_key(request_path)) {
        found = find(*key);
        if (!found) found = find(*key + ".html");
        if (!found) found = find(*key + "/index.html");
    }
    if (!found) found = find(start_page_key);
    if (!found) return store_error("the start page is missing");
    auto body = decompress(*found);
    if (!body) return body.error();
    auto type = content_type(found->key, body->bytes());
    return Answer{found->key, type, std::move(body).value()};
}

Result<Body> decompress(const Entry& entry) {
    Body body{std::make_unique_for_overwrite<std::uint8_t[]>(entry.size), static_cast<std::size_t>(entry.size)};
    std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
    if (!decoder) return store_error("out of memory");
    std::size_t in_left = entry.compressed.size();
    const std::uint8_t* in = entry.compressed.data();
    std::size_t out_left = body.size;
    std::uint8_t* out = body.data.get();
    auto result = BrotliDecoderDecompressStream(decoder.get(), &in_left, &in, &out_left, &out, nullptr);
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) {
        return store_error("entry is truncated: " + std::string(entry.key));
    }
    if (result != BROTLI_DECODER_RESULT_SUCCESS || out_left != 0 || in_left != 0) {
        return store_error("entry is corrupt: " + std::string(entry.key));
    }
    return body;
}

}  // namespace velorin::page_store
