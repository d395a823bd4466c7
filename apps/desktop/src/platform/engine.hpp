// The window engine of the platform this program is built for.
#pragma once

#if defined(__linux__)
#include "platform/gtk/gtk_engine.hpp"
#else
#error "no window engine for this platform"
#endif
