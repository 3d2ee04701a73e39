#include "engine/ui/PaintedSprite.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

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
std::mutex queueMutex;
std::condition_variable queueChanged;
std::deque<Queued> queue;
bool stopping = false;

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

}  // namespace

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
        case Painting::AtOnce:
            return MakeSprite(std::move(name), width, height, paint());
        case Painting::Later:
            break;
    }
    SpriteRef sprite = MakeSprite(std::move(name), width, height, {});
    sprite->pending = std::make_shared<PendingPaint>();
    sprite->pending->paint = std::move(paint);
    {
        std::lock_guard lock(queueMutex);
        queue.push_back({sprite, sprite->pending});
    }
    queueChanged.notify_one();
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
        for (;;) {
            Queued next;
            {
                std::unique_lock lock(queueMutex);
                queueChanged.wait(lock, [] { return stopping || !queue.empty(); });
                if (stopping) return;
                next = std::move(queue.front());
                queue.pop_front();
            }
            if (SpriteRef sprite = next.sprite.lock()) PaintOnce(*sprite, *next.pending);
        }
    }
};

SpritePainters::SpritePainters(int threads) : pool_(std::make_unique<Pool>()) {
    {
        std::lock_guard lock(queueMutex);
        stopping = false;
    }
    for (int i = 0; i < threads; ++i) pool_->threads.emplace_back([this] { pool_->Work(); });
}

SpritePainters::~SpritePainters() {
    {
        std::lock_guard lock(queueMutex);
        stopping = true;
    }
    queueChanged.notify_all();
    for (std::thread& t : pool_->threads) t.join();
    std::lock_guard lock(queueMutex);
    queue.clear();  // what is left is painted on demand
}

}  // namespace gw
