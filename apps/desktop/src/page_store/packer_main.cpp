// velorin-pack FOLDER STORE: packs every file of FOLDER into the page store
// file STORE, taking unchanged entries over from the STORE already there.
#include <cstdio>
#include <fstream>
#include <iterator>

#include "page_store/pack.hpp"

namespace {

std::vector<std::uint8_t> previous_store(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velorin::page_store;
    if (argc != 3) {
        std::fprintf(stderr, "usage: velorin-pack FOLDER STORE\n");
        return 2;
    }
    auto files = read_tree(argv[1]);
    if (!files) {
        std::fprintf(stderr, "%s\n", files.error().message.c_str());
        return 1;
    }
    auto old_bytes = previous_store(argv[2]);
    auto old = PageStore::open(old_bytes);
    auto packed = pack(std::move(files).value(), old ? &*old : nullptr);
    if (!packed) {
        std::fprintf(stderr, "%s\n", packed.error().message.c_str());
        return 1;
    }
    if (auto written = write_if_changed(argv[2], packed->store); !written) {
        std::fprintf(stderr, "%s\n", written.error().message.c_str());
        return 1;
    }
    const auto& s = packed->stats;
    std::printf("page store: %zu files (%zu unchanged), %llu bytes packed into %llu\n", s.files, s.reused,
                static_cast<unsigned long long>(s.file_bytes), static_cast<unsigned long long>(s.stored_bytes));
    return 0;
}
