// Every call from the engine into game code goes through Guarded(): an exception
// is logged as one line and the engine goes on with its next call.
#pragma once

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace gw {

template <class F>
void Guarded(const char* where, F&& call) noexcept {
    try {
        call();
    } catch (const std::exception& e) {
        Log(std::string("exception in ") + where + ": " + e.what());
    } catch (...) {
        Log(std::string("exception in ") + where + ": unknown exception");
    }
}

}  // namespace gw
