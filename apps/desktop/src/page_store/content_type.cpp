#include "page_store/content_type.hpp"

#include <array>
#include <cctype>
#include <string>

namespace velorin::page_store {
namespace {

struct ByExtension {
    std::string_view extension;
    std::string_view type;
};

// Text types carry their character set: the web build writes UTF-8 throughout.
constexpr std::array by_extension{
    ByExtension{".html", "text/html; charset=utf-8"},
    ByExtension{".htm", "text/html; charset=utf-8"},
    ByExtension{".js", "text/javascript; charset=utf-8"},
    ByExtension{".mjs", "text/javascript; charset=utf-8"},
    ByExtension{".css", "text/css; charset=utf-8"},
    ByExtension{".json", "application/json"},
    ByExtension{".map", "application/json"},
    ByExtension{".webmanifest", "application/manifest+json"},
    ByExtension{".txt", "text/plain; charset=utf-8"},
    ByExtension{".svg", "image/svg+xml"},
    ByExtension{".png", "image/png"},
    ByExtension{".jpg", "image/jpeg"},
    ByExtension{".jpeg", "image/jpeg"},
    ByExtension{".webp", "image/webp"},
    ByExtension{".gif", "image/gif"},
    ByExtension{".ico", "image/x-icon"},
    ByExtension{".m4a", "audio/mp4"},
    ByExtension{".mp3", "audio/mpeg"},
    ByExtension{".ogg", "audio/ogg"},
    ByExtension{".wav", "audio/wav"},
    ByExtension{".glb", "model/gltf-binary"},
    ByExtension{".gltf", "model/gltf+json"},
    ByExtension{".wasm", "application/wasm"},
    ByExtension{".woff2", "font/woff2"},
    ByExtension{".woff", "font/woff"},
};

constexpr std::string_view fallback_type = "application/octet-stream";

bool starts_with(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view signature) {
    if (bytes.size() < at + signature.size()) return false;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        if (bytes[at + i] != static_cast<std::uint8_t>(signature[i])) return false;
    }
    return true;
}

// MPEG audio frame header: 11 sync bits, a valid version, layer III.
bool is_mpeg_audio_frame(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return false;
    bool sync = bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
    bool version_ok = (bytes[1] & 0x18) != 0x08;
    bool layer_three = (bytes[1] & 0x06) == 0x02;
    return sync && version_ok && layer_three;
}

std::string_view sniffed(std::span<const std::uint8_t> bytes) {
    using namespace std::string_view_literals;
    if (starts_with(bytes, 0, "\x89PNG\r\n\x1a\n"sv)) return "image/png";
    if (starts_with(bytes, 0, "\xFF\xD8\xFF"sv)) return "image/jpeg";
    if (starts_with(bytes, 0, "RIFF") && starts_with(bytes, 8, "WEBP")) return "image/webp";
    if (starts_with(bytes, 0, "RIFF") && starts_with(bytes, 8, "WAVE")) return "audio/wav";
    if (starts_with(bytes, 0, "GIF87a") || starts_with(bytes, 0, "GIF89a")) return "image/gif";
    if (starts_with(bytes, 0, "glTF")) return "model/gltf-binary";
    if (starts_with(bytes, 0, "wOF2")) return "font/woff2";
    if (starts_with(bytes, 0, "wOFF")) return "font/woff";
    if (starts_with(bytes, 0, "OggS")) return "audio/ogg";
    if (starts_with(bytes, 0, "ID3") || is_mpeg_audio_frame(bytes)) return "audio/mpeg";
    if (starts_with(bytes, 4, "ftyp")) {
        if (starts_with(bytes, 8, "M4A ") || starts_with(bytes, 8, "M4B ")) return "audio/mp4";
    }
    if (starts_with(bytes, 0, "\0asm"sv)) return "application/wasm";
    return {};
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view by_name(std::string_view key) {
    auto slash = key.rfind('/');
    auto name = lower(slash == std::string_view::npos ? key : key.substr(slash + 1));
    auto dot = name.rfind('.');
    if (dot == std::string::npos) return fallback_type;
    std::string_view extension = std::string_view(name).substr(dot);
    for (const auto& entry : by_extension) {
        if (entry.extension == extension) return entry.type;
    }
    return fallback_type;
}

}  // namespace

std::string_view content_type(std::string_view key, std::span<const std::uint8_t> bytes) {
    auto type = sniffed(bytes);
    return type.empty() ? by_name(key) : type;
}

}  // namespace velorin::page_store
