/*
 * Sends each logged line to up to three places: stderr, the open log file and an in-memory list.
 * One mutex keeps lines from different threads whole and guards the file handle and the list.
 * Program lines take the same path with the program's name put in front, and that prefix is what
 * lets them past a switched-off echo.
 */
#include "engine/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <mutex>

namespace gw {
namespace {
bool captureOn = false;
bool quiet = false;
bool echo = true;
std::FILE* file = nullptr;
std::vector<std::string> captured;
std::string programName;  // set once at start, before any thread logs
// The sound device opens and loads on a thread of its own, and says so when it cannot.
std::mutex lines;
std::string lastProgramLine;  // guarded by lines

bool AboutTheProgram(std::string_view line) {
    // With the name "gatewatch" (9 characters), "gatewatch: no sound" matches because character 9
    // is the colon, while "gatewatcher: x" does not. The size test keeps that index inside the
    // line.
    return !programName.empty() && line.size() > programName.size() &&
           line.compare(0, programName.size(), programName) == 0 && line[programName.size()] == ':';
}

void WriteLine(std::FILE* to, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), to);
    std::fputc('\n', to);
}

}  // namespace

void Log(std::string_view line) {
    std::lock_guard lock(lines);
    // Quiet holds back program lines too; a switched-off echo does not.
    if (!quiet && (echo || AboutTheProgram(line))) WriteLine(stderr, line);
    if (file) WriteLine(file, line);
    if (captureOn) captured.emplace_back(line);
}

void SetLogEcho(bool on) {
    std::lock_guard lock(lines);
    echo = on;
}

bool OpenLogFile(const std::string& path) {
    constexpr std::uintmax_t kKeep = 1 << 20;
    std::error_code ec;
    // On failure, such as a first run with no file, file_size returns the largest value, so the
    // size test passes and only ec stops the rename.
    if (std::filesystem::file_size(path, ec) > kKeep && !ec)
        std::filesystem::rename(path, path + ".1", ec);
    std::FILE* opened = std::fopen(path.c_str(), "a");
    if (!opened) return false;
    std::setvbuf(opened, nullptr, _IOLBF, 4096);  // a crash keeps every whole line
    std::lock_guard lock(lines);
    if (file) std::fclose(file);
    file = opened;
    return true;
}

void CloseLogFile() {
    std::lock_guard lock(lines);
    if (file) std::fclose(file);
    file = nullptr;
}

void LogAsProgram(std::string_view line) {
    {
        // The lock ends with this block because Log takes the same mutex, which one thread cannot
        // lock twice.
        std::lock_guard lock(lines);
        lastProgramLine = line;
    }
    if (programName.empty()) return Log(line);
    std::string led = programName + ": ";
    led += line;
    Log(led);
}

void SetProgramName(std::string name) { programName = std::move(name); }

std::string LastProgramLine() {
    std::lock_guard lock(lines);
    return lastProgramLine;
}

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
