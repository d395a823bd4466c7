#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_store/content_type.hpp"

namespace velorin::page_store {
namespace {

using namespace std::string_literals;

struct TypeCase {
    std::string key;
    std::string bytes;
    std::string_view type;
};

TEST(ContentType, EveryFamilyOfFilesGetsItsType) {
    const std::string png = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s;
    const std::string jpeg = "\xFF\xD8\xFF\xE0\0\x10JFIF"s;
    const std::string webp = "RIFF\x24\0\0\0WEBPVP8 "s;
    const std::string glb = "glTF\x02\0\0\0"s;
    const std::string m4a = "\0\0\0\x20" "ftypM4A \0\0\0\0"s;
    const std::string mp3_tagged = "ID3\x04\0\0\0\0\0\0"s;
    const std::string mp3_frame = "\xFF\xFB\x90\x64\0\0"s;
    const std::vector<TypeCase> cases = {
        // page shell
        {"/index.html", "<!doctype html>", "text/html; charset=utf-8"},
        {"/manifest.webmanifest", "{}", "application/manifest+json"},
        {"/robots.txt", "User-agent: *", "text/plain; charset=utf-8"},
        {"/icon.svg", "<svg/>", "image/svg+xml"},
        {"/icon-192.png", png, "image/png"},
        // scripts and style sheets
        {"/assets/index-Bx12.js", "export{}", "text/javascript; charset=utf-8"},
        {"/assets/worker.mjs", "export{}", "text/javascript; charset=utf-8"},
        {"/assets/index-Bx12.css", "a{}", "text/css; charset=utf-8"},
        // textures and pictures
        {"/assets/sky-9f8e.jpg", jpeg, "image/jpeg"},
        {"/offline/images/images/q12.webp", webp, "image/webp"},
        {"/offline/images/images/1.3.1.svg", "<svg/>", "image/svg+xml"},
        // question bank, models, sounds, licences
        {"/offline/bank.json", "{\"v\":1}", "application/json"},
        {"/avtodrom/cobalt.glb", glb, "model/gltf-binary"},
        {"/avtodrom/voice/turn-left-uz-0123456789.m4a", m4a, "audio/mp4"},
        {"/avtodrom/engine/idle.mp3", mp3_tagged, "audio/mpeg"},
        {"/avtodrom/engine/low.mp3", mp3_frame, "audio/mpeg"},
        {"/avtodrom/cobalt.LICENSE.txt", "CC-BY", "text/plain; charset=utf-8"},
        // content wins over a misleading or missing extension
        {"/offline/images/images/q13.webp", png, "image/png"},
        {"/download", jpeg, "image/jpeg"},
        {"/avtodrom/voice/other.m4a", "\0\0\0\x20" "ftypmp42"s, "audio/mp4"},
        // extensions are matched without regard to case
        {"/ICON.SVG", "<svg/>", "image/svg+xml"},
        {"/A.JS", "1", "text/javascript; charset=utf-8"},
        // unknown
        {"/data.bin", "\x01\x02", "application/octet-stream"},
        {"/LICENSE", "MIT", "application/octet-stream"},
        {"/dir.d/file", "x", "application/octet-stream"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(content_type(c.key, bytes), c.type);
    }
}

}  // namespace
}  // namespace velorin::page_store
