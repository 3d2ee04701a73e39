// The game's log: plain text lines, one per call, no levels, to a log file when one is
// open and to stderr when the run echoes them (tests, headless runs, --verbose). Lines
// about the program itself ("gatewatch: ..."), which tell why it stopped or what it
// could not do, always reach stderr.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gw {

// Writes one line to the log file, to stderr when echoing, and to the capture.
void Log(std::string_view line);

// Whether the game's own lines go to stderr too (on until a run says otherwise).
void SetLogEcho(bool echo);
// Appends every line to this file from now on; a file past 1 MiB is first moved to
// "<file>.1" (replacing the older one). False when it cannot be opened.
bool OpenLogFile(const std::string& path);
void CloseLogFile();

// A line about the program as a whole (it cannot save, draw or start as asked), led by
// the program's name and a colon once the program has set its name.
void LogAsProgram(std::string_view line);
void SetProgramName(std::string name);
// The latest such line, without the program's name: why a start was refused.
std::string LastProgramLine();

// Keeps every logged line in memory as well, for scenario scripts and tests.
// Lines are kept until TakeCapturedLog() hands them over.
void SetLogCapture(bool on);
bool IsLogCaptureOn();
std::vector<std::string> TakeCapturedLog();

// Silences stderr (tests and benchmarks that log on purpose); the capture still works.
void SetLogQuiet(bool quiet);

}  // namespace gw
