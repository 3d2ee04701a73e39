#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/ui/PaintedSprite.h"

namespace gw::test {
namespace {

// Each case restores the painting the other tests expect.
struct PaintedSprites : ::testing::Test {
    std::atomic<int> paints{0};
    ~PaintedSprites() override { SetPainting(Painting::AtOnce); }

    SpriteRef Make(const char* name) {
        return PaintedSprite(name, 2, 1, [this] {
            ++paints;
            return std::vector<uint32_t>{0xFF0000FFu, 0xFF00FF00u};
        });
    }
};

TEST_F(PaintedSprites, EachPaintingKeepsTheNameAndSizeAndPaintsOnceWhenItPaintsAtAll) {
    struct Case {
        Painting painting;
        bool painted;
    };
    for (const Case c : {Case{Painting::AtOnce, true}, Case{Painting::Later, true},
                         Case{Painting::Never, false}}) {
        SCOPED_TRACE(static_cast<int>(c.painting));
        paints = 0;
        SetPainting(c.painting);
        SpriteRef sprite = Make("flag");
        EXPECT_EQ(sprite->name, "flag");
        EXPECT_EQ(sprite->width, 2);
        EXPECT_EQ(sprite->height, 1);
        EnsurePainted(*sprite);
        EnsurePainted(*sprite);
        EXPECT_EQ(sprite->pixels.size(), c.painted ? 2u : 0u);
        EXPECT_EQ(paints, c.painted ? 1 : 0);
    }
}

TEST_F(PaintedSprites, PainterThreadsPaintWhatWaitsAndSkipWhatIsGone) {
    SetPainting(Painting::Later);
    std::vector<SpriteRef> kept;
    for (int i = 0; i < 20; ++i) kept.push_back(Make("kept"));
    Make("dropped at once");  // nobody holds it: nothing to paint
    {
        SpritePainters painters(3);
        for (int wait = 0; wait < 5000 && paints < 20; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(paints, 20);
    for (SpriteRef& s : kept) EnsurePainted(*s);
    for (SpriteRef& s : kept) EXPECT_EQ(s->pixels.size(), 2u);
    EXPECT_EQ(paints, 20);
}

TEST_F(PaintedSprites, APainterThatThrowsLeavesAPlainPicture) {
    SetPainting(Painting::Later);
    SpriteRef sprite = PaintedSprite("broken", 4, 4, []() -> std::vector<uint32_t> {
        throw std::runtime_error("no paint");
    });
    EnsurePainted(*sprite);
    EXPECT_TRUE(sprite->pixels.empty());
    EXPECT_EQ(sprite->width, 4);
}

}  // namespace
}  // namespace gw::test
