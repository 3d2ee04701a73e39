#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace gw {
namespace {
bool captureOn = false;
bool quiet = false;
std::vector<std::string> captured;
std::string programName;  // set once at start, before any thread logs
// The sound device opens and loads on a thread of its own, and says so when it cannot.
std::mutex lines;
}  // namespace

void Log(std::string_view line) {
    std::lock_guard lock(lines);
    if (!quiet) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (captureOn) captured.emplace_back(line);
}

void LogAsProgram(std::string_view line) {
    if (programName.empty()) return Log(line);
    std::string led = programName + ": ";
    led += line;
    Log(led);
}

void SetProgramName(std::string name) { programName = std::move(name); }

void SetLogCapture(bool on) {
    std::lock_guard lock(lines);
    captureOn = on;
    if (!on) captured.clear();
}

bool IsLogCaptureOn() {
    std::lock_guard lock(lines);
    return captureOn;
}

std::vector<std::string> TakeCapturedLog() {
    std::lock_guard lock(lines);
    std::vector<std::string> taken;
    taken.swap(captured);
    return taken;
}

void SetLogQuiet(bool q) { quiet = q; }

}  // namespace gw
