#include "engine/core/Session.h"

#include <algorithm>

namespace gw {
namespace {

// The sessions made current, latest last. The one process-wide list: it says which run's
// state the classes read, the way one current context does.
std::vector<Session*>& CurrentSessions() {
    static std::vector<Session*> sessions;
    return sessions;
}

Session& ProcessSession() {
    static Session session;
    return session;
}

void Forget(Session& session) {
    std::vector<Session*>& sessions = CurrentSessions();
    const auto last = std::find(sessions.rbegin(), sessions.rend(), &session);
    if (last != sessions.rend()) sessions.erase(std::next(last).base());
}

}  // namespace

Session::~Session() {
    // A session that goes while still listed (a run dropped out of order) is never read again.
    std::vector<Session*>& sessions = CurrentSessions();
    sessions.erase(std::remove(sessions.begin(), sessions.end(), this), sessions.end());
}

Session& Session::Current() {
    const std::vector<Session*>& sessions = CurrentSessions();
    return sessions.empty() ? ProcessSession() : *sessions.back();
}

size_t Session::NewSlot() {
    static size_t next = 0;
    return next++;
}

Session::Use::Use(Session& session) : session_(session) {
    CurrentSessions().push_back(&session);
}

Session::Use::~Use() {
    Forget(session_);
}

}  // namespace gw
