// Preloaded into the game by the write-point kill campaign: counts the writes that reach
// the store's files (prefs.sqlite3 and its log) and kills the process just before write
// number GW_KILL_AT_WRITE + 1, so the campaign can stop a run after exactly N writes.
// With GW_WRITES_FILE set, a run that ends by itself writes its count of writes there.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long Limit() {
    static const long limit = [] {
        const char* text = std::getenv("GW_KILL_AT_WRITE");
        return text ? std::atol(text) : -1L;
    }();
    return limit;
}

long writes = 0;

bool IsStoreFile(int fd) {
    char link[64], path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = '\0';
    return std::strstr(path, "prefs.sqlite3") != nullptr;
}

void BeforeWrite(int fd) {
    if (!IsStoreFile(fd)) return;
    if (Limit() >= 0 && writes >= Limit()) raise(SIGKILL);
    ++writes;
}

using PwriteFn = ssize_t (*)(int, const void*, size_t, off_t);
using WriteFn = ssize_t (*)(int, const void*, size_t);

__attribute__((destructor)) void SayCount() {
    if (const char* file = std::getenv("GW_WRITES_FILE"))
        if (FILE* out = std::fopen(file, "w")) {
            std::fprintf(out, "%ld\n", writes);
            std::fclose(out);
        }
}

}  // namespace

extern "C" {

ssize_t pwrite64(int fd, const void* buf, size_t n, off_t offset) {
    static const auto real = reinterpret_cast<PwriteFn>(dlsym(RTLD_NEXT, "pwrite64"));
    BeforeWrite(fd);
    return real(fd, buf, n, offset);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset) {
    static const auto real = reinterpret_cast<PwriteFn>(dlsym(RTLD_NEXT, "pwrite"));
    BeforeWrite(fd);
    return real(fd, buf, n, offset);
}

ssize_t write(int fd, const void* buf, size_t n) {
    static const auto real = reinterpret_cast<WriteFn>(dlsym(RTLD_NEXT, "write"));
    BeforeWrite(fd);
    return real(fd, buf, n);
}

}  // extern "C"
