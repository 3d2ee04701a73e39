// The ways gatewatch can run; main() picks one from the command line.
#pragma once

#include <string>

#include "app/CommandLine.h"

namespace gw {

class Platform;

// Why a window cannot open for want of a display (DISPLAY and WAYLAND_DISPLAY unset for
// the drivers that need them), known before anything is created; "" when one may be there.
std::string MissingDisplay();

// A run on the platform that main() started.
int RunHeadless(const Options& options, Platform& platform);
int RunWindowed(const Options& options, Platform& platform);
// --prefs: prints every stored key as key=value, sorted; 0 when the store could be read.
int RunPrefsCommand(const Options& options);

}  // namespace gw
