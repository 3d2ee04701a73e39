// The game asks the run to end (the player chose Quit); the run that drives the frames
// ends after the frame in which it was asked, the way closing the window does.
#pragma once

namespace gw {

void RequestQuit();
bool QuitRequested();
void ClearQuitRequest();  // a new run starts without one (and without a reset)

// The player reset the progress: the run ends, its save is put aside and the game starts
// again from nothing.
void RequestReset();
bool ResetRequested();

}  // namespace gw
