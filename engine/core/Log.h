// The game's log: plain text lines to stderr, one per call, no levels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gw {

// Writes one line to stderr (and to the capture, when one is on).
void Log(std::string_view line);

// A line about the program as a whole (it cannot save, draw or start as asked), led by
// the program's name and a colon once the program has set its name.
void LogAsProgram(std::string_view line);
void SetProgramName(std::string name);

// Keeps every logged line in memory as well, for scenario scripts and tests.
// Lines are kept until TakeCapturedLog() hands them over.
void SetLogCapture(bool on);
bool IsLogCaptureOn();
std::vector<std::string> TakeCapturedLog();

// Silences stderr (tests and benchmarks that log on purpose); the capture still works.
void SetLogQuiet(bool quiet);

}  // namespace gw
