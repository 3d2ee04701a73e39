#include "engine/core/QuitRequest.h"

namespace gw {
namespace {
bool requested = false;  // main thread only
}  // namespace

void RequestQuit() { requested = true; }
bool QuitRequested() { return requested; }
void ClearQuitRequest() { requested = false; }

}  // namespace gw
