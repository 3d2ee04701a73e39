#include "engine/ui/PaintedSprite.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/core/BakedFile.h"

namespace gw {

struct PendingPaint {
    std::once_flag once;
    Painter paint;
};

namespace {

std::atomic<Painting> painting{Painting::AtOnce};

// Sprites made to be painted later, oldest first, for the painter threads.
struct Queued {
    std::weak_ptr<Sprite> sprite;
    std::shared_ptr<PendingPaint> pending;
};
// The painters' queue is never destroyed: a process that ends by exit() (a lost display
// ends it from inside the window system's library) destroys static objects while the
// painter threads still wait on them, and destroying a condition variable that has
// waiters blocks for good.
struct PaintQueue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Queued> items;
    bool stopping = false;
};
PaintQueue& Queue() {
    static PaintQueue* const queue = new PaintQueue;
    return *queue;
}

// Paints once, whoever comes first; a painter that throws leaves a plain white picture.
void PaintOnce(Sprite& sprite, PendingPaint& pending) {
    std::call_once(pending.once, [&] {
        try {
            sprite.pixels = pending.paint();
        } catch (...) {
            sprite.pixels.clear();
        }
        pending.paint = nullptr;  // frees what the painter captured
    });
}

constexpr const char* kBakedSpritesTag = "baked sprites 2\n";

std::string BakedKey(const std::string& name, int width, int height) {
    return name + '\n' + std::to_string(width) + 'x' + std::to_string(height);
}

// The baked file's list of pictures, read at once; their pixels, deflated (a tenth of
// their size, which the web page downloads), are read from the file when a sprite takes
// them, so what no run shows never reaches memory.
class BakedSprites {
public:
    ~BakedSprites() { Close(); }

    bool Open(const std::string& path) {
        Close();
        BakedReader in(path, kBakedSpritesTag);
        const uint32_t count = in.Get<uint32_t>();
        std::unordered_map<std::string, Entry> entries;
        for (uint32_t i = 0; i < count && in.Ok(); ++i) {
            const std::string name = in.GetString();
            const int width = in.Get<int>(), height = in.Get<int>();
            const uint64_t offset = in.Get<uint64_t>();
            const uint32_t bytes = in.Get<uint32_t>();
            entries[BakedKey(name, width, height)] = {offset, bytes, width, height};
        }
        if (!in.Ok()) return false;
        fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        entries_ = std::move(entries);
        return fd_ >= 0;
    }

    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
        entries_.clear();
    }

    bool Holds(const std::string& name, int width, int height) const {
        return fd_ >= 0 && entries_.count(BakedKey(name, width, height)) > 0;
    }

    // The pixels of this picture, or false when the file does not hold it.
    bool Read(const std::string& name, int width, int height, std::vector<uint32_t>& pixels) const {
        if (fd_ < 0) return false;
        auto found = entries_.find(BakedKey(name, width, height));
        if (found == entries_.end()) return false;
        const Entry& e = found->second;
        std::vector<uint8_t> deflated(e.bytes);
        if (pread(fd_, deflated.data(), e.bytes, static_cast<off_t>(e.offset)) !=
            static_cast<ssize_t>(e.bytes))
            return false;
        pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        return Inflate(deflated.data(), deflated.size(), pixels.data(),
                       pixels.size() * sizeof(uint32_t));
    }

private:
    struct Entry {
        uint64_t offset;
        uint32_t bytes;  // deflated
        int width, height;
    };
    int fd_ = -1;
    std::unordered_map<std::string, Entry> entries_;
};

BakedSprites baked;
PaintRecorder recorder;

}  // namespace

bool UseBakedSprites(const std::string& path) {
    return baked.Open(path);
}

void StopUsingBakedSprites() {
    baked.Close();
}

void SetPaintRecorder(PaintRecorder record) {
    recorder = std::move(record);
}

bool SaveBakedSprites(const std::string& path, const std::vector<const Sprite*>& sprites) {
    std::vector<std::vector<uint8_t>> deflated;
    for (const Sprite* s : sprites) {
        deflated.push_back(Deflate(s->pixels.data(), s->pixels.size() * sizeof(uint32_t)));
        if (deflated.back().empty()) return false;
    }
    // The list first, with where each picture's pixels start after it.
    BakedWriter list(kBakedSpritesTag);
    list.Put(static_cast<uint32_t>(sprites.size()));
    size_t listBytes = list.Size();
    for (const Sprite* s : sprites)
        listBytes += sizeof(uint32_t) + s->name.size() + 2 * sizeof(int) + sizeof(uint64_t) +
                     sizeof(uint32_t);
    uint64_t offset = listBytes;
    for (size_t i = 0; i < sprites.size(); ++i) {
        list.PutString(sprites[i]->name);
        list.Put(sprites[i]->width);
        list.Put(sprites[i]->height);
        list.Put(offset);
        list.Put(static_cast<uint32_t>(deflated[i].size()));
        offset += deflated[i].size();
    }
    for (const std::vector<uint8_t>& bytes : deflated) list.Bytes(bytes.data(), bytes.size());
    return list.SaveTo(path);
}

void SetPainting(Painting p) {
    painting = p;
}

Painting CurrentPainting() {
    return painting;
}

SpriteRef PaintedSprite(std::string name, int width, int height, Painter paint) {
    switch (CurrentPainting()) {
        case Painting::Never:
            return MakeSprite(std::move(name), width, height, {});
        case Painting::AtOnce: {
            SpriteRef sprite = MakeSprite(std::move(name), width, height, paint());
            if (recorder) recorder(*sprite);
            return sprite;
        }
        case Painting::Later:
            break;
    }
    SpriteRef sprite = MakeSprite(name, width, height, {});
    sprite->pending = std::make_shared<PendingPaint>();
    if (baked.Holds(name, width, height)) {
        // Read when something first draws it, which for many is never; painted after all
        // only if the file cannot be read by then.
        sprite->pending->paint = [name = std::move(name), width, height, paint = std::move(paint)] {
            std::vector<uint32_t> pixels;
            return baked.Read(name, width, height, pixels) ? pixels : paint();
        };
        return sprite;
    }
    sprite->pending->paint = std::move(paint);
    PaintQueue& q = Queue();
    {
        std::lock_guard lock(q.mutex);
        q.items.push_back({sprite, sprite->pending});
    }
    q.changed.notify_one();
    return sprite;
}

void EnsurePainted(Sprite& sprite) {
    if (!sprite.pending) return;
    PaintOnce(sprite, *sprite.pending);
    sprite.pending.reset();  // only this thread reads the field; painters hold their own
}

struct SpritePainters::Pool {
    std::vector<std::thread> threads;

    void Work() {
        PaintQueue& q = Queue();
        for (;;) {
            Queued next;
            {
                std::unique_lock lock(q.mutex);
                q.changed.wait(lock, [&q] { return q.stopping || !q.items.empty(); });
                if (q.stopping) return;
                next = std::move(q.items.front());
                q.items.pop_front();
            }
            if (SpriteRef sprite = next.sprite.lock()) PaintOnce(*sprite, *next.pending);
        }
    }
};

SpritePainters::SpritePainters(int threads) : pool_(std::make_unique<Pool>()) {
    {
        std::lock_guard lock(Queue().mutex);
        Queue().stopping = false;
    }
    for (int i = 0; i < threads; ++i) pool_->threads.emplace_back([this] { pool_->Work(); });
}

SpritePainters::~SpritePainters() {
    PaintQueue& q = Queue();
    {
        std::lock_guard lock(q.mutex);
        q.stopping = true;
    }
    q.changed.notify_all();
    for (std::thread& t : pool_->threads) t.join();
    std::lock_guard lock(q.mutex);
    q.items.clear();  // what is left is painted on demand
}

}  // namespace gw
