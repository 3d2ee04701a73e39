/*
 * Sends each line to stderr and to an in-memory list, each behind its own process-wide switch.
 */
#include "engine/platform/Log.h"

#include <cstdio>

namespace gw {
namespace {
bool captureOn = false;
bool quiet = false;
std::vector<std::string> captured;
}  // namespace

void Log(std::string_view line) {
    if (!quiet) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (captureOn) captured.emplace_back(line);
}

void SetLogCapture(bool on) {
    captureOn = on;
    // Lines not yet taken are dropped here, so take them before switching off.
    if (!on) captured.clear();
}

bool IsLogCaptureOn() { return captureOn; }

std::vector<std::string> TakeCapturedLog() {
    std::vector<std::string> lines;
    // The swap empties the list; capturing goes on.
    lines.swap(captured);
    return lines;
}

void SetLogQuiet(bool q) { quiet = q; }

}  // namespace gw
