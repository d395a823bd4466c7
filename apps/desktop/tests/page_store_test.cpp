#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "page_store/format.hpp"
#include "store_fixture.hpp"

namespace velorin::page_store {
namespace {

using testing::opened;
using testing::packed;
using testing::text_of;

std::vector<SourceFile> sample_site() {
    return {
        {"/index.html", "<!doctype html><title>start</title>"},
        {"/about.html", "<p>about</p>"},
        {"/docs/index.html", "<p>docs</p>"},
        {"/assets/index-abc123.js", "export const a = 1;"},
        {"/assets/index-abc123.css", "body{margin:0}"},
        {"/assets/app.js", "console.log(1)"},
        {"/assets/app.js.map", "{\"version\":3}"},
        {"/offline/bank.json", "{\"tickets\":[]}"},
        {"/offline/images/images/1.3.1.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"},
    };
}

struct LookupCase {
    std::string request;
    std::string_view key;
    std::string_view type;
};

TEST(PageStoreLookup, AnswersEveryRequestPathByTheLookupRules) {
    auto bytes = packed(sample_site());
    auto store = opened(bytes);
    const std::string html = "text/html; charset=utf-8";
    const std::vector<LookupCase> cases = {
        {"/", "/index.html", html},
        {"", "/index.html", html},
        {"/quiz/ticket/3", "/index.html", html},
        {"/assets/index-abc123.js", "/assets/index-abc123.js", "text/javascript; charset=utf-8"},
        {"/offline/images/images/1.3.1.svg", "/offline/images/images/1.3.1.svg", "image/svg+xml"},
        {"/nothing.png", "/index.html", html},
        // trailing slash: one is removed
        {"/about/", "/about.html", html},
        {"/docs/", "/docs/index.html", html},
        {"/index.html/", "/index.html", html},
        {"//", "/index.html", html},
        // query and fragment are ignored
        {"/assets/index-abc123.js?v=2#top", "/assets/index-abc123.js", "text/javascript; charset=utf-8"},
        {"/about?from=home", "/about.html", html},
        {"/offline/bank.json#part", "/offline/bank.json", "application/json"},
        {"/?lang=ru", "/index.html", html},
        // each fallback in turn
        {"/about", "/about.html", html},
        {"/docs", "/docs/index.html", html},
        {"/tickets", "/index.html", html},
        // a key that is a prefix of another
        {"/assets/app.js", "/assets/app.js", "text/javascript; charset=utf-8"},
        {"/assets/app.js.map", "/assets/app.js.map", "application/json"},
        {"/assets/app", "/index.html", html},
        {"/assets/app.j", "/index.html", html},
        // percent-escapes name the same keys
        {"/assets/index%2Dabc123.js", "/assets/index-abc123.js", "text/javascript; charset=utf-8"},
        // bad input answers the start page and reads nothing outside the store
        {"/../../etc/passwd", "/index.html", html},
        {"/assets/../index.html", "/index.html", html},
        {"/%2e%2e/%2e%2e/etc/passwd", "/index.html", html},
        {"/bad%zzescape", "/index.html", html},
        {"/cut%4", "/index.html", html},
        {"/nul%00.js", "/index.html", html},
        {std::string("/assets/app.js\0.map", 19), "/index.html", html},
        {std::string(1, '/').append(100000, 'a'), "/index.html", html},
        {"relative/index.html", "/index.html", html},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("request " + c.request.substr(0, 80));
        auto answer = store.answer(c.request);
        ASSERT_TRUE(answer.ok()) << answer.error().message;
        EXPECT_EQ(answer->key, c.key);
        EXPECT_EQ(answer->content_type, c.type);
        auto expected = store.find(c.key);
        ASSERT_TRUE(expected);
        EXPECT_EQ(answer->body.size, expected->size);
    }
}

TEST(PageStoreLookup, FindsOnlyExactKeys) {
    auto bytes = packed(sample_site());
    auto store = opened(bytes);
    EXPECT_EQ(store.size(), sample_site().size());
    for (const auto& file : sample_site()) EXPECT_TRUE(store.find(file.key)) << file.key;
    for (auto key : {"/", "", "/index", "/assets/app.js.ma", "/assets/app.js.map.x", "/INDEX.HTML", "/zzz"}) {
        EXPECT_FALSE(store.find(key)) << key;
    }
}

TEST(PageStoreLookup, WithoutAStartPageMissingFilesFailCleanly) {
    auto bytes = packed({{"/app.js", "1"}});
    auto store = opened(bytes);
    auto answer = store.answer("/missing");
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.error().message, "page store: the start page is missing");
    EXPECT_TRUE(store.answer("/app.js").ok());
}

TEST(PageStoreLookup, AnswersTheSameBytesFromManyThreadsAtOnce) {
    std::mt19937 random(7);
    std::string big(512 << 10, '\0');
    for (auto& c : big) c = static_cast<char>('a' + random() % 4);
    auto bytes = packed({{"/index.html", "start"}, {"/big.json", big}});
    auto store = opened(bytes);
    std::vector<std::jthread> threads;
    std::atomic<int> mismatches{0};
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 5; ++i) {
                auto answer = store.answer("/big.json");
                if (!answer || text_of(answer->body) != big) ++mismatches;
            }
        });
    }
    threads.clear();
    EXPECT_EQ(mismatches.load(), 0);
}

TEST(PagePacker, EveryFileOfASampleTreeReturnsByteIdentical) {
    namespace fs = std::filesystem;
    auto root = fs::temp_directory_path() / ("velorin-pack-test-" + std::to_string(::getpid()));
    fs::remove_all(root);
    std::mt19937 random(42);
    std::map<std::string, std::string> written;
    auto put = [&](const std::string& key, std::string bytes) {
        fs::create_directories((root / key.substr(1)).parent_path());
        std::ofstream(root / key.substr(1), std::ios::binary) << bytes;
        written[key] = std::move(bytes);
    };
    std::string noise(1 << 20, '\0');
    for (auto& c : noise) c = static_cast<char>(random());
    put("/index.html", "<!doctype html>");
    put("/empty.txt", "");
    put("/assets/noise-1a2b.jpg", noise);
    put("/offline/bank.json", std::string(200000, '{'));
    put("/offline/images/images/1.3.1.svg", "<svg/>");
    put("/a/b/c/d/deep file.txt", "deep");
    put("/unicode/ёлка.svg", "<svg/>");

    auto files = read_tree(root);
    ASSERT_TRUE(files.ok()) << files.error().message;
    auto first = pack(*files);
    ASSERT_TRUE(first.ok()) << first.error().message;
    auto store = opened(first->store);
    EXPECT_EQ(store.size(), written.size());
    EXPECT_EQ(first->stats.files, written.size());
    for (const auto& [key, bytes] : written) {
        auto entry = store.find(key);
        ASSERT_TRUE(entry) << key;
        auto body = decompress(*entry);
        ASSERT_TRUE(body.ok()) << body.error().message;
        EXPECT_EQ(text_of(*body), bytes) << key;
    }

    // Packing again over the previous store takes every value over unchanged.
    auto again = pack(*files, &store);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->stats.reused, written.size());
    EXPECT_EQ(again->store, first->store);

    auto out = root / "store.pages";
    ASSERT_TRUE(write_if_changed(out, first->store).ok());
    auto stamp = fs::last_write_time(out);
    ASSERT_TRUE(write_if_changed(out, again->store).ok());
    EXPECT_EQ(fs::last_write_time(out), stamp);
    fs::remove_all(root);
}

TEST(PagePacker, RefusesKeysThatRepeatOrDoNotStartWithASlash) {
    EXPECT_FALSE(pack({{"/a", "1"}, {"/a", "2"}}).ok());
    EXPECT_FALSE(pack({{"a", "1"}}).ok());
    EXPECT_FALSE(read_tree("/nonexistent/velorin/folder").ok());
}

std::string open_error(std::span<const std::uint8_t> bytes) {
    auto store = PageStore::open(bytes);
    return store.ok() ? "" : store.error().message;
}

TEST(PageStoreDamage, ATruncatedStoreFailsToOpenAtEveryLength) {
    auto bytes = packed(sample_site());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        auto message = open_error(std::span(bytes).first(length));
        ASSERT_FALSE(message.empty()) << "opened when cut to " << length << " bytes";
        EXPECT_TRUE(message.starts_with("page store: ")) << message;
    }
    EXPECT_EQ(open_error(std::span(bytes).first(3)), "page store: not a page store");
    EXPECT_EQ(open_error(std::span(bytes).first(format::header_size + 5)), "page store: index is truncated");
    EXPECT_EQ(open_error(std::span(bytes).first(bytes.size() - 1)), "page store: entry is truncated");
}

// Rewrites one field of the index record of `key`.
template <class T>
void patch_record(std::vector<std::uint8_t>& bytes, std::string_view key, std::size_t field, T value) {
    auto store = opened(bytes);
    for (std::size_t i = 0; i < store.size(); ++i) {
        if (store.entry(i).key == key) {
            format::write(bytes.data() + format::header_size + i * format::record_size + field, value);
            return;
        }
    }
    FAIL() << "no entry " << key;
}

TEST(PageStoreDamage, ADamagedEntryFailsCleanlyWhenAnswered) {
    std::string script(50000, 'x');
    auto bytes = packed({{"/index.html", "start"}, {"/app.js", script}});

    auto truncated = bytes;
    auto entry = opened(truncated).find("/app.js");
    patch_record(truncated, "/app.js", format::at_value_size, std::uint64_t{entry->compressed.size() / 2});
    auto cut = opened(truncated).answer("/app.js");
    ASSERT_FALSE(cut.ok());
    EXPECT_EQ(cut.error().message, "page store: entry is truncated: /app.js");

    auto garbled = bytes;
    auto garbled_entry = opened(garbled).find("/app.js");
    auto offset = garbled_entry->compressed.data() - garbled.data();
    std::fill_n(garbled.begin() + offset, garbled_entry->compressed.size(), std::uint8_t{0xFF});
    auto corrupt = opened(garbled).answer("/app.js");
    ASSERT_FALSE(corrupt.ok());
    EXPECT_EQ(corrupt.error().message, "page store: entry is corrupt: /app.js");

    auto wrong_size = bytes;
    patch_record(wrong_size, "/app.js", format::at_file_size, std::uint64_t{script.size() + 1});
    EXPECT_FALSE(opened(wrong_size).answer("/app.js").ok());
    patch_record(wrong_size, "/app.js", format::at_file_size, std::uint64_t{script.size() - 1});
    EXPECT_FALSE(opened(wrong_size).answer("/app.js").ok());

    auto huge = bytes;
    patch_record(huge, "/app.js", format::at_file_size, std::uint64_t{1} << 60);
    EXPECT_EQ(open_error(huge), "page store: entry has a malformed size");

    auto outside = bytes;
    patch_record(outside, "/app.js", format::at_value_offset, std::uint64_t{bytes.size()});
    EXPECT_EQ(open_error(outside), "page store: entry is truncated");

    auto unsorted = bytes;
    // Both records name "/app.js": a key that repeats is out of order too.
    auto app_key = opened(bytes).find("/app.js")->key;
    auto app_key_at = std::uint64_t(app_key.data() - reinterpret_cast<const char*>(bytes.data()));
    patch_record(unsorted, "/index.html", format::at_key_size, std::uint32_t(app_key.size()));
    patch_record(unsorted, "/index.", format::at_key_offset, app_key_at);
    EXPECT_EQ(open_error(unsorted), "page store: index is not sorted");
}

}  // namespace
}  // namespace velorin::page_store
