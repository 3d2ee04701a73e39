// Handing freed memory back to the system. The C library keeps what a program frees for
// its next allocations; after a big release (a finished level's meshes and the driver's
// copies of them) the free pages between the ones still in use stay resident, and a long
// session's memory creeps up with how the heap happens to be cut. This returns them.
#pragma once

namespace gw {

// Returns the heap's free pages to the system (where the C library can). Takes one to a
// few milliseconds on a heap of ~100 MB: call it after releasing a lot, not in every frame.
void GiveBackFreedMemory();

}  // namespace gw
