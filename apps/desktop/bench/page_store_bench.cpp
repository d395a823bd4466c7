// Figures of the page store, printed as "bench <name>: <value> <unit>":
// answer time against plain brotli decompression of the same bytes, packing
// time and size of a web-build-sized tree, and lookup cost over its keys.
// Usage: velorin-page-store-bench SCRATCH_FOLDER
#include <brotli/decode.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "page_store/pack.hpp"

namespace {

using namespace velorin::page_store;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

void print(const char* name, double value, const char* unit) { std::printf("bench %s: %.6g %s\n", name, value, unit); }

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string random_bytes(std::mt19937_64& random, std::size_t size) {
    std::string bytes(size, '\0');
    for (auto& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// A question-bank-like document: records with texts in three languages.
std::string bank_like_json(std::size_t size) {
    static const char* words[] = {"yo'l", "harakat", "belgi", "haydovchi", "piyoda", "chorraha", "tezlik", "светофор",
                                  "дорога", "водитель", "знак", "yo'lak", "to'xtash", "manzil", "обгон", "полоса"};
    std::mt19937_64 random(3);
    std::string json = "{\"questions\":[";
    for (int id = 1; json.size() < size; ++id) {
        json += "{\"id\":" + std::to_string(id) + ",\"ticket\":" + std::to_string(id % 68 + 1) + ",\"text\":{";
        for (const char* locale : {"uz-Latn", "uz-Cyrl", "ru"}) {
            json += std::string("\"") + locale + "\":\"";
            for (int w = 0; w < 24; ++w) json += std::string(words[random() % 16]) + " ";
            json += "\",";
        }
        json.back() = '}';
        json += ",\"correctIndex\":" + std::to_string(random() % 4) + "},";
    }
    json.back() = ']';
    return json + "}";
}

// Times the store's answer against plain decompression of the same value,
// alternating the two so that both see the same machine state.
void answer_against_brotli(const char* name, const std::string& key, const std::string& bytes) {
    auto packed = pack({{"/index.html", "<!doctype html>"}, {key, bytes}});
    if (!packed) throw std::runtime_error(packed.error().message);
    auto store = PageStore::open(packed->store);
    auto entry = store->find(key);
    std::vector<double> answers, plain;
    for (int round = 0; round < 41; ++round) {
        auto start = Clock::now();
        auto answer = store->answer(key);
        answers.push_back(seconds_since(start));
        if (!answer || answer->body.size != bytes.size()) throw std::runtime_error("wrong answer");

        start = Clock::now();
        auto out = std::make_unique_for_overwrite<std::uint8_t[]>(entry->size);
        std::size_t size = entry->size;
        BrotliDecoderDecompress(entry->compressed.size(), entry->compressed.data(), &size, out.get());
        plain.push_back(seconds_since(start));
    }
    auto a = median(answers), p = median(plain);
    std::string prefix = std::string("page-store-") + name;
    print((prefix + "-answer").c_str(), a * 1e3, "ms");
    print((prefix + "-brotli").c_str(), p * 1e3, "ms");
    print((prefix + "-ratio").c_str(), a / p, "x");
}

struct Family {
    const char* folder;
    const char* extension;
    int count;
    std::size_t size;
    bool compressible;
};

// 1,200 files, about 70 MB, in the proportions of the web build.
const Family tree_families[] = {
    {"offline/images/images/q", ".webp", 807, 62800, false},
    {"offline/images/images/s", ".svg", 228, 3000, true},
    {"avtodrom/voice/p", ".m4a", 88, 30000, false},
    {"assets/t", ".jpg", 16, 400000, false},
    {"assets/m", ".js", 20, 90000, true},
    {"assets/c", ".css", 3, 30000, true},
    {"avtodrom/engine/e", ".mp3", 5, 150000, false},
    {"avtodrom/m", ".glb", 2, 1500000, false},
    {"offline/b", ".json", 1, 3900000, true},
    {"page/p", ".html", 30, 2000, true},
};

std::vector<std::string> write_tree(const fs::path& root) {
    std::mt19937_64 random(11);
    std::vector<std::string> keys;
    auto text = bank_like_json(4000000);
    for (const auto& family : tree_families) {
        for (int i = 0; i < family.count; ++i) {
            auto relative = std::string(family.folder) + std::to_string(i) + family.extension;
            auto bytes = family.compressible ? text.substr(random() % (text.size() - family.size), family.size)
                                             : random_bytes(random, family.size);
            fs::create_directories((root / relative).parent_path());
            std::ofstream(root / relative, std::ios::binary) << bytes;
            keys.push_back("/" + relative);
        }
    }
    return keys;
}

void packing(const fs::path& scratch) {
    auto root = scratch / "tree";
    fs::remove_all(root);
    auto keys = write_tree(root);

    auto start = Clock::now();
    auto files = read_tree(root);
    auto packed = pack(std::move(files).value());
    auto fresh = seconds_since(start);
    if (!packed) throw std::runtime_error(packed.error().message);
    auto store = PageStore::open(packed->store);

    start = Clock::now();
    auto again = pack(std::move(read_tree(root)).value(), &*store);
    auto unchanged = seconds_since(start);

    print("page-store-pack-files", static_cast<double>(packed->stats.files), "files");
    print("page-store-pack-input", packed->stats.file_bytes / 1e6, "MB");
    print("page-store-pack-time", fresh, "s");
    print("page-store-pack-time-unchanged", unchanged, "s");
    print("page-store-pack-size", packed->store.size() / 1e6, "MB");

    // Lookup over 1,179 keys, as many as the shipped store holds.
    keys.resize(1179);
    std::mt19937_64 random(5);
    std::shuffle(keys.begin(), keys.end(), random);
    const int rounds = 2000;
    std::size_t found = 0;
    start = Clock::now();
    for (int round = 0; round < rounds; ++round) {
        for (const auto& key : keys) found += store->find(key).has_value();
    }
    auto per_lookup = seconds_since(start) / (rounds * keys.size());
    if (found != rounds * keys.size()) throw std::runtime_error("a key was not found");
    print("page-store-lookup", per_lookup * 1e9, "ns");
    fs::remove_all(root);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velorin-page-store-bench SCRATCH_FOLDER\n");
        return 2;
    }
    try {
        std::mt19937_64 random(1);
        answer_against_brotli("json-3.9mb", "/offline/bank.json", bank_like_json(3900000));
        answer_against_brotli("incompressible-1mb", "/assets/noise.webp", random_bytes(random, 1000000));
        packing(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "benchmark failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
