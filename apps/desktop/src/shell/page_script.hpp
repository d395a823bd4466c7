// The start-up script the shell puts into every page of the main frame
// before the page's own scripts run.
#pragma once

#include <string>

#include "shell/config.hpp"

namespace velorin::shell {

// Keeps every navigation inside the window (window.open and target="_blank"
// links load in place), gives Ctrl-, Shift- and middle-clicks on links to
// the link opener (which the page permissions refuse), and, on pages of the
// app origin only, defines the bridge object:
//   window.<bridge_global> = { version, invoke(method, params) → Promise }
// Every call travels as one message {id, method, params} in JSON text.
[[nodiscard]] std::string page_script(const Config& config);

}  // namespace velorin::shell
