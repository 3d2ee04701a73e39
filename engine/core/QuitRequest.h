// The game asks the run to end (the player chose Quit); the run that drives the frames
// ends after the frame in which it was asked, the way closing the window does.
#pragma once

namespace gw {

void RequestQuit();
bool QuitRequested();
void ClearQuitRequest();  // a new run starts without one

}  // namespace gw
