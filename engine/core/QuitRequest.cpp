/*
 * Keeps two flags: asking for a reset also asks for the quit, and clearing drops both together.
 */
#include "engine/core/QuitRequest.h"

namespace gw {
namespace {
bool requested = false;  // main thread only
bool reset = false;
}  // namespace

void RequestQuit() { requested = true; }
bool QuitRequested() { return requested; }
void ClearQuitRequest() { requested = reset = false; }
void RequestReset() { requested = reset = true; }
bool ResetRequested() { return reset; }

}  // namespace gw
