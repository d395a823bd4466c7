#include "shell/page_script.hpp"

#include "shell/json_text.hpp"

namespace velorin::shell {
namespace {

// Placeholders are filled in, each through json_string, by page_script().
constexpr std::string_view script_template = R"JS((() => {
  "use strict";
  const HANDLER = @HANDLER@, GLOBAL = @GLOBAL@, VERSION = @VERSION@;
  const SCHEME = @SCHEME@, HOST = @HOST@;
  const handlers = window.webkit && window.webkit.messageHandlers;
  const channel = handlers && handlers[HANDLER];
  const stringify = JSON.stringify;
  let lastId = 0;

  const invoke = (method, params) => {
    if (!channel) return Promise.reject(new Error("bridge: the shell is not reachable"));
    const message = { id: ++lastId, method: String(method), params: params === undefined ? null : params };
    return channel.postMessage(stringify(message));
  };

  const navigate = (address) => window.location.assign(address);

  window.open = function open(address) {
    if (address !== undefined && address !== null && String(address) !== "") navigate(String(address));
    return null;
  };

  const XLINK = "http://www.w3.org/1999/xlink";
  const linkOf = (target) => {
    const link = target instanceof Element ? target.closest("a, area") : null;
    if (!link) return null;
    const href = link.getAttribute("href") ?? link.getAttributeNS(XLINK, "href");
    if (href === null) return null;
    try {
      return { address: new URL(href, document.baseURI).href, target: (link.getAttribute("target") || "").toLowerCase() };
    } catch {
      return null;
    }
  };

  document.addEventListener("click", (event) => {
    const link = linkOf(event.target);
    if (!link || link.target !== "_blank") return;
    event.preventDefault();
    navigate(link.address);
  }, true);

  const openElsewhere = (event) => {
    if (event.defaultPrevented) return;
    const middle = event.type === "auxclick" && event.button === 1;
    if (!middle && !(event.ctrlKey || event.shiftKey || event.metaKey)) return;
    const link = linkOf(event.target);
    if (!link) return;
    event.preventDefault();
    invoke("open", { url: link.address }).catch(() => {});
  };
  window.addEventListener("click", openElsewhere);
  window.addEventListener("auxclick", openElsewhere);

  if (window.location.protocol === SCHEME + ":" && window.location.host === HOST) {
    Object.defineProperty(window, GLOBAL, {
      configurable: false,
      enumerable: false,
      writable: false,
      value: Object.freeze({ version: VERSION, invoke }),
    });
  }
})();
)JS";

void fill(std::string& text, std::string_view placeholder, std::string_view value) {
    auto at = text.find(placeholder);
    text.replace(at, placeholder.size(), json_string(value));
}

}  // namespace

std::string page_script(const Config& config) {
    std::string text(script_template);
    fill(text, "@HANDLER@", config.bridge_handler);
    fill(text, "@GLOBAL@", config.bridge_global);
    fill(text, "@VERSION@", config.version);
    fill(text, "@SCHEME@", config.origin.scheme);
    fill(text, "@HOST@", config.origin.host);
    return text;
}

}  // namespace velorin::shell
