// The game's log: plain text lines to stderr, one per call, no levels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gw {

// Writes one line to stderr (and to the capture, when one is on).
void Log(std::string_view line);

// Keeps every logged line in memory as well, for scenario scripts and tests.
// Lines are kept until TakeCapturedLog() hands them over.
void SetLogCapture(bool on);
bool IsLogCaptureOn();
std::vector<std::string> TakeCapturedLog();

// Silences stderr (tests and benchmarks that log on purpose); the capture still works.
void SetLogQuiet(bool quiet);

}  // namespace gw
