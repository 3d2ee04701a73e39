/*
 * Checks when a sprite's painter runs and which pixels the sprite ends up with: under each
 * painting mode, with painter threads, and with baked pixels read from a file. The mode and the
 * baked file are settings shared by the sprites made after them, so the fixtures put both back
 * when a case ends. Each test chooses the mode before it makes a sprite, because AtOnce paints
 * during creation. The paints counter tells a painted picture from a baked one.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/ui/PaintedSprite.h"

namespace gw::test {
namespace {

// Each case restores the painting the other tests expect.
struct PaintedSprites : ::testing::Test {
    // Atomic because painter threads raise it while the test polls it.
    std::atomic<int> paints{0};
    // A destructor runs even when a failed ASSERT has left the test early, so the mode does not
    // carry over into the next one.
    ~PaintedSprites() override { SetPainting(Painting::AtOnce); }

    // The painter captures this, so it must not run once the fixture is gone. Its two pixels match
    // the 2 by 1 size and differ from the baked ones, so a comparison shows where a picture came
    // from.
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
        // The second call must find the work done: under Later the first one paints and the count
        // stays at 1.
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
        // The threads start after all 21 requests were made, so the dropped sprite is already gone
        // and the count must stop at 20, not 21.
        SpritePainters painters(3);
        // Polls for up to 5000 sleeps of at least a millisecond, so a painter that hangs fails the
        // count below instead of blocking here for good.
        for (int wait = 0; wait < 5000 && paints < 20; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(paints, 20);
    // The count rises before a painter returns its pixels, so reaching 20 does not prove that the
    // last picture is in place. Sizes are therefore read after EnsurePainted, which must not paint
    // again.
    for (SpriteRef& s : kept) EnsurePainted(*s);
    for (SpriteRef& s : kept) EXPECT_EQ(s->pixels.size(), 2u);
    EXPECT_EQ(paints, 20);
}

TEST_F(PaintedSprites, APainterThatThrowsLeavesAPlainPicture) {
    SetPainting(Painting::Later);
    // The return type is spelled out because a lambda that does nothing but throw would be deduced
    // to return void.
    SpriteRef sprite = PaintedSprite("broken", 4, 4, []() -> std::vector<uint32_t> {
        throw std::runtime_error("no paint");
    });
    // The painter's exception must stop inside this call; the sprite keeps its size and stays
    // without pixels.
    EnsurePainted(*sprite);
    EXPECT_TRUE(sprite->pixels.empty());
    EXPECT_EQ(sprite->width, 4);
}

// Pictures baked by the build stand in for their painters in a window, by name and size.
class BakedSprites : public PaintedSprites {
protected:
    void SetUp() override {
        baked_ = MakeSprite("flag", 2, 1, {0xFF112233u, 0xFF445566u});
        // A fatal failure in SetUp makes the framework skip the test body, so no case runs without
        // its file.
        ASSERT_TRUE(SaveBakedSprites(path_, {baked_.get()}));
    }
    // Use of the file ends before it is deleted, since pixels can still be read from it after it
    // was opened.
    void TearDown() override {
        StopUsingBakedSprites();
        std::filesystem::remove(path_);
    }
    // The process id keeps test processes that run side by side from overwriting each other's
    // file.
    const std::string path_ =
        (std::filesystem::temp_directory_path() / ("gw-sprites-" + std::to_string(getpid())))
            .string();
    SpriteRef baked_;
};

TEST_F(BakedSprites, StandInForThePainterOfTheSameNameAndSize) {
    ASSERT_TRUE(UseBakedSprites(path_));
    SetPainting(Painting::Later);
    SpriteRef flag = Make("flag");
    EnsurePainted(*flag);
    EXPECT_EQ(flag->pixels, baked_->pixels);
    EXPECT_EQ(paints, 0);
    // Another name, or the same name at another size, is painted.
    SpriteRef other = Make("pennant");
    // 1 by 2 has as many pixels as the baked 2 by 1, so a match by pixel count alone would be
    // caught here.
    SpriteRef bigger = PaintedSprite("flag", 1, 2, [this] {
        ++paints;
        return std::vector<uint32_t>{1u, 2u};
    });
    EnsurePainted(*other);
    EnsurePainted(*bigger);
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(bigger->pixels, (std::vector<uint32_t>{1u, 2u}));
}

TEST_F(BakedSprites, AreLeftAloneWherePixelsAreReadAtOnceAndRecordedForTheBake) {
    ASSERT_TRUE(UseBakedSprites(path_));
    std::vector<std::string> recorded;
    SetPaintRecorder([&](const Sprite& s) { recorded.push_back(s.name); });
    SpriteRef flag = Make("flag");
    // The recorder refers to a local vector, so it is taken off before that vector goes away.
    SetPaintRecorder(nullptr);
    // The mode is still AtOnce, so the painter runs although the file in use holds a flag of the
    // same size.
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(flag->pixels, (std::vector<uint32_t>{0xFF0000FFu, 0xFF00FF00u}));
    EXPECT_EQ(recorded, std::vector<std::string>{"flag"});
}

TEST_F(BakedSprites, AFileThatCannotBeReadLeavesThePaintersToPaint) {
    SetPainting(Painting::Later);
    for (const std::string bytes : {"", "gatewatch sprites 1\n\x05"}) {
        // trunc discards what SetUp saved, and the temporary stream closes at the end of the
        // statement, so the bytes are written before the file is opened again below.
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(UseBakedSprites(path_)) << bytes.size() << " bytes";
    }
    EXPECT_FALSE(UseBakedSprites(path_ + ".missing"));
    SpriteRef flag = Make("flag");
    EnsurePainted(*flag);
    EXPECT_EQ(paints, 1);

    // A file cut short after it was opened: the painter paints what it no longer holds.
    paints = 0;
    ASSERT_TRUE(SaveBakedSprites(path_, {baked_.get()}));
    ASSERT_TRUE(UseBakedSprites(path_));
    // The cut must come after UseBakedSprites: done earlier, it could be refused on opening like
    // the cases above. Here the shortage shows when the flag's pixels are wanted.
    std::filesystem::resize_file(path_, std::filesystem::file_size(path_) - 4);
    flag = Make("flag");
    EnsurePainted(*flag);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(flag->pixels.size(), 2u);
}

}  // namespace
}  // namespace gw::test
