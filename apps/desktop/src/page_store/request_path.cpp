#include "page_store/request_path.hpp"

namespace velorin::page_store {
namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> percent_decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size()) return std::nullopt;
            int high = hex_digit(text[i + 1]);
            int low = hex_digit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        if (c == '\0') return std::nullopt;
        out.push_back(c);
    }
    return out;
}

}  // namespace

std::optional<std::string> request_key(std::string_view path) {
    path = path.substr(0, path.find_first_of("?#"));
    if (path.size() > max_request_path) return std::nullopt;
    auto key = percent_decoded(path);
    if (!key) return std::nullopt;
    if (!key->empty() && key->back() == '/') key->pop_back();
    if (key->empty()) return std::string(start_page_key);
    if (key->front() != '/') return std::nullopt;
    return key;
}

}  // namespace velorin::page_store
