#include "page_store/pack.hpp"

#include <brotli/encode.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "page_store/format.hpp"

namespace velorin::page_store {
namespace fs = std::filesystem;
namespace {

Error pack_error(std::string message) {
    return make_error(ErrorCode::packing, "page store packer: " + std::move(message));
}

Result<std::string> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return pack_error("cannot read " + path.string());
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return pack_error("cannot read " + path.string());
    return bytes;
}

Result<std::vector<std::uint8_t>> compress(const std::string& bytes) {
    std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(bytes.size()));
    if (out.empty()) return pack_error("file too large to compress");
    std::size_t size = out.size();
    if (!BrotliEncoderCompress(brotli_quality, brotli_window_bits, BROTLI_MODE_GENERIC, bytes.size(),
                               reinterpret_cast<const std::uint8_t*>(bytes.data()), &size, out.data())) {
        return pack_error("brotli failed");
    }
    out.resize(size);
    return out;
}

// The previous store's compressed value for this file, when its bytes are unchanged.
std::optional<std::vector<std::uint8_t>> reusable(const SourceFile& file, const PageStore* previous) {
    if (!previous) return std::nullopt;
    auto entry = previous->find(file.key);
    if (!entry || entry->size != file.bytes.size()) return std::nullopt;
    auto body = decompress(*entry);
    if (!body || std::memcmp(body->data.get(), file.bytes.data(), body->size) != 0) return std::nullopt;
    return std::vector<std::uint8_t>(entry->compressed.begin(), entry->compressed.end());
}

}  // namespace

Result<std::vector<SourceFile>> read_tree(const fs::path& root) {
    std::error_code error;
    if (!fs::is_directory(root, error)) return pack_error("not a folder: " + root.string());
    std::vector<SourceFile> files;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file()) continue;
        auto bytes = read_file(it->path());
        if (!bytes) return bytes.error();
        std::string key = "/";
        key += it->path().lexically_relative(root).generic_string();
        files.push_back({std::move(key), std::move(bytes).value()});
    }
    if (error) return pack_error("cannot list " + root.string() + ": " + error.message());
    return files;
}

Result<Packed> pack(std::vector<SourceFile> files, const PageStore* previous) {
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].key.empty() || files[i].key.front() != '/') return pack_error("key must begin with /: " + files[i].key);
        if (i > 0 && files[i].key == files[i - 1].key) return pack_error("key repeats: " + files[i].key);
    }

    std::vector<std::vector<std::uint8_t>> values(files.size());
    std::vector<char> reused(files.size(), 0);
    std::vector<std::optional<Error>> failures(files.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < files.size();) {
            if (auto old = reusable(files[i], previous)) {
                values[i] = std::move(*old);
                reused[i] = 1;
            } else if (auto fresh = compress(files[i].bytes)) {
                values[i] = std::move(fresh).value();
            } else {
                failures[i] = fresh.error();
            }
        }
    };
    {
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (auto& worker : workers) worker = std::jthread(work);
    }
    for (auto& failure : failures) {
        if (failure) return *failure;
    }

    using namespace format;
    std::uint64_t keys_at = header_size + files.size() * record_size;
    std::uint64_t values_at = keys_at;
    for (const auto& file : files) values_at += file.key.size();

    Packed packed;
    std::uint64_t total = values_at;
    for (const auto& value : values) total += value.size();
    packed.store.assign(total, 0);
    std::uint8_t* out = packed.store.data();
    std::copy(magic.begin(), magic.end(), out);
    write(out + magic.size(), static_cast<std::uint32_t>(files.size()));

    std::uint64_t key_at = keys_at;
    std::uint64_t value_at = values_at;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& key = files[i].key;
        write_record(out + header_size + i * record_size,
                     Record{key_at, value_at, values[i].size(), files[i].bytes.size(),
                            static_cast<std::uint32_t>(key.size())});
        std::copy(key.begin(), key.end(), out + key_at);
        std::copy(values[i].begin(), values[i].end(), out + value_at);
        key_at += key.size();
        value_at += values[i].size();
        packed.stats.files += 1;
        packed.stats.reused += reused[i];
        packed.stats.file_bytes += files[i].bytes.size();
        packed.stats.stored_bytes += values[i].size();
    }
    return packed;
}

Result<void> write_if_changed(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    if (auto old = read_file(path); old && old->size() == bytes.size() &&
                                    std::memcmp(old->data(), bytes.data(), bytes.size()) == 0) {
        return {};
    }
    auto temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return pack_error("cannot write " + temporary.string());
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) return pack_error("cannot write " + path.string() + ": " + error.message());
    return {};
}

}  // namespace velorin::page_store
