// Pictures that content paints in code. How much a run pays for them depends on what it
// shows: tests read the pixels at once, a window paints them on worker threads while it
// starts (or on the first upload, whichever comes first), and a headless run, which
// draws nothing, keeps only their names and sizes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace gw {

enum class Painting {
    AtOnce,  // when the sprite is made
    Later,   // by the painter threads, or by EnsurePainted when something needs the pixels
    Never,   // names and sizes only: nothing in this run draws
};
void SetPainting(Painting painting);
Painting CurrentPainting();
// True in a run that draws nothing: content may leave out pixels and meshes.
inline bool NothingDraws() {
    return CurrentPainting() == Painting::Never;
}

// The RGBA8 rows, top first, of a picture of width x height.
using Painter = std::function<std::vector<uint32_t>()>;

// A sprite of this name and size whose pixels `paint` makes, when the run's painting says.
// `paint` may run on another thread: it must only read what it captured.
SpriteRef PaintedSprite(std::string name, int width, int height, Painter paint);

// Pictures baked at build time (tools/Bake.cpp runs the content's painters and writes
// what they paint): while a baked file is in use, a sprite made to be painted Later whose
// name and size the file holds takes its pixels from the file, unpainted. A name and size
// therefore stand for one picture; the bake leaves out any that were painted two ways.
// False (and nothing baked is used) when the file is missing or not a sprite file.
bool UseBakedSprites(const std::string& path);
void StopUsingBakedSprites();
// The bake's side: while set, every sprite painted AtOnce is handed to `record` too.
using PaintRecorder = std::function<void(const Sprite&)>;
void SetPaintRecorder(PaintRecorder record);
// Writes the pictures, in the order given, as a baked sprite file.
bool SaveBakedSprites(const std::string& path, const std::vector<const Sprite*>& sprites);

// Makes sure the sprite's pixels are there (a sprite still pending is painted now, or
// waited for when a painter thread has it in hand). Main thread.
void EnsurePainted(Sprite& sprite);

// Worker threads that paint the pending sprites in the order they were made. Destroying
// them stops and joins them; what they left undone is painted on demand.
class SpritePainters {
public:
    explicit SpritePainters(int threads);
    ~SpritePainters();
    SpritePainters(const SpritePainters&) = delete;
    SpritePainters& operator=(const SpritePainters&) = delete;

private:
    struct Pool;
    std::unique_ptr<Pool> pool_;
};

}  // namespace gw
