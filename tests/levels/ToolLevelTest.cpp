// The levels with a tool button: flags, the visitor's changed look, the button's life.
#include "game/content/VisitorLook.h"
#include "game/levels/Lv22.h"
#include "game/levels/Lv24.h"
#include "game/levels/MaskLevel.h"
#include "tests/levels/LevelFixture.h"

namespace levels {
namespace {

constexpr size_t kAccessory = ToolLevel::kAccessorySlot;

// The fixture gives the levels materials of its own, so comparing a slot with mask or heart tells
// which tool filled it. Lv22 needs no material and is made directly in its tests.
class ToolTest : public LevelTest {
protected:
    gw::Material mask{"test mask", glm::vec4(0.9f, 0.9f, 1.0f, 1.0f)};
    gw::Material heart{"test heart", glm::vec4(1.0f, 0.2f, 0.4f, 1.0f)};

    MaskLevel* MakeLv3() {
        return Make<MaskLevel>("Lv3", 8, [this](MaskLevel& l) { l.respiratorMat = mask; });
    }
    // The count can be raised so that a test can go past the eight visitors that have flags.
    MaskLevel* MakeLv10(int visitors = 8) {
        return Make<MaskLevel>("Lv10", visitors, [this](MaskLevel& l) { l.respiratorMat = mask; });
    }
    Lv24* MakeLv24() {
        return Make<Lv24>("Lv24", 8, [this](Lv24& l) { l.heartMat = heart; });
    }
    void Press(const gw::Ref<gw::Button>& button) { button->Click(); }
};

TEST_F(ToolTest, TheButtonShowsWhenPlayBeginsAndEachArrivalAddsItsHandlerOnceMore) {
    MakeLv3();
    EXPECT_FALSE(ui->respiratorBtn->Object().ActiveSelf());
    PressOk();
    EXPECT_TRUE(ui->respiratorBtn->Object().ActiveSelf());
    EXPECT_EQ(ui->respiratorBtn->ListenerCount(), 1u);
    // The second arrival adds the handler again without taking the first one off, so the count
    // grows from 1 to 2.
    PressOk();
    EXPECT_EQ(ui->respiratorBtn->ListenerCount(), 2u);
    // Doubled handlers change nothing visible: one press, one flagged visitor.
    Next();
    // One Next has moved the card from visitor 0 to visitor 1, so body 1 has to change. The other
    // two tool buttons stay hidden in this level.
    Press(ui->respiratorBtn);
    EXPECT_TRUE(Body(1)->Slot(kAccessory) == mask);
    EXPECT_FALSE(ui->invisibleBtn->Object().ActiveSelf());
    EXPECT_FALSE(ui->heartBtn->Object().ActiveSelf());
}

TEST_F(ToolTest, AMaskedVisitorIsToBeLetInAndAnUnmaskedOneTurnedAway) {
    struct Case {
        bool pressMask;
        bool accept;
        int score;
    };
    // A point is given when the verdict agrees with the mask: {true, true} lets a masked visitor
    // in and scores 1, {true, false} turns the same visitor away and scores 0.
    const Case cases[] = {{false, false, 1}, {false, true, 0}, {true, true, 1}, {true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pressMask) + " " + std::to_string(c.accept));
        MaskLevel* level = MakeLv3();
        PressOk();
        Next();  // visitor 1 comes without a mask
        if (c.pressMask) Press(ui->respiratorBtn);
        EXPECT_EQ(level->isOnBools[1], c.pressMask);
        Judge(c.accept);
        EXPECT_EQ(level->getPoint, c.score);
        // Each case needs a new level, or the score and flags of the one before would be carried
        // into it.
        RemoveLevel();
    }
}

TEST_F(ToolTest, TheMaskAndTheHeartTakeOverTheAccessorySlotOfTheVisitorOnTheCardOnly) {
    MakeLv3();
    PressOk();
    // Three steps lead from visitor 0 to visitor 3. Checking 2 and 4 as well as 0 would reveal a
    // press that landed one place off.
    Next();
    Next();
    Next();
    Press(ui->respiratorBtn);
    EXPECT_TRUE(Body(3)->Slot(kAccessory) == mask);
    for (int other : {0, 2, 4})
        EXPECT_TRUE(Body(other)->Slot(kAccessory) == SlotMaterial(kAccessory));
    EXPECT_TRUE(Body(3)->Slot(2) == SlotMaterial(2));  // the face stays
    RemoveLevel();

    Lv24* lv24 = MakeLv24();
    // The button is hidden by hand first, so that finding it shown afterwards proves that the
    // arrival did it.
    ui->heartBtn->Object().SetActive(false);
    PressOk();
    EXPECT_TRUE(ui->heartBtn->Object().ActiveSelf());
    Next();
    Press(ui->heartBtn);
    EXPECT_TRUE(lv24->isOnBools[1]);
    EXPECT_TRUE(Body(1)->Slot(kAccessory) == heart);
    EXPECT_TRUE(Body(0)->Slot(kAccessory) == SlotMaterial(kAccessory));
}

TEST_F(ToolTest, MaskingEveryVisitorLetsEverybodyIn) {
    MaskLevel* level = MakeLv10();
    PressOk();
    for (int i = 0; i < 8; ++i) {
        Press(ui->respiratorBtn);
        // If a press toggled the flag, the second one would clear it, and letting the visitor in
        // would score nothing.
        Press(ui->respiratorBtn);  // twice is once
        Judge(true);
        Next();
    }
    EXPECT_EQ(level->getPoint, 8);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(Body(i)->Slot(kAccessory) == mask) << i;
}

// A verdict does not move the card on; only Next does. Until then a press still belongs to the
// visitor just judged.
TEST_F(ToolTest, APressBetweenAVerdictAndTheNextCardFlagsTheVisitorAlreadyJudged) {
    MaskLevel* level = MakeLv10();
    PressOk();
    Judge(false);  // visitor 0 has no mask: turned away rightly
    Press(ui->respiratorBtn);
    EXPECT_TRUE(level->isOnBools[0]);
    EXPECT_TRUE(Body(0)->Slot(kAccessory) == mask);
    // The point was settled at the verdict, so the flag set afterwards does not take it back.
    EXPECT_EQ(level->getPoint, 1);
    Next();
    // The late press must not carry over: visitor 1 arrives without a flag and is still to be
    // turned away.
    EXPECT_FALSE(level->isOnBools[1]);
    EXPECT_FALSE(level->Admits(1));
}

TEST_F(ToolTest, FlagsStopAtEightVisitors) {
    MaskLevel* level = MakeLv10(9);
    PressOk();
    // Eight steps take changeIndex from 0 to 8, the ninth visitor, while the flags cover only 0 to
    // 7. The press must then neither write past the flags nor change the visitor's look.
    for (int i = 0; i < 8; ++i) Next();
    ASSERT_EQ(level->changeIndex, 8);
    Press(ui->respiratorBtn);  // a ninth visitor has no flag to set
    EXPECT_FALSE(level->Admits(8));
    EXPECT_TRUE(Body(8)->Slot(kAccessory) == SlotMaterial(kAccessory));
}

TEST_F(ToolTest, TheInvisibleButtonFadesEveryMaterialOfTheVisitorOnTheCard) {
    Lv22* level = Make<Lv22>("Lv22");
    PressOk();
    EXPECT_TRUE(ui->invisibleBtn->Object().ActiveSelf());
    Next();
    Press(ui->invisibleBtn);
    EXPECT_TRUE(level->isOnBools[1]);
    // Body and hat are separate renderers, and a visitor whose hat stayed solid would not be
    // invisible. The blend, depth and queue values expected here are those of the Fade row in the
    // next test.
    for (gw::MeshRenderer* renderer : {Body(1), HatOf(1)}) {
        for (const gw::Material& m : renderer->materials) {
            EXPECT_EQ(m.GetInt("_SrcBlend"), 5);
            EXPECT_EQ(m.GetInt("_DstBlend"), 10);
            EXPECT_EQ(m.GetInt("_ZWrite"), 0);
            EXPECT_TRUE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
            EXPECT_EQ(m.renderQueue, 3000);
            EXPECT_EQ(m.MainColor(), glm::vec4(1.0f, 1.0f, 1.0f, 0.588f));
        }
    }
    // The neighbours must keep their materials in every slot; a fade applied to a material shared
    // between visitors would show up here.
    for (int other : {0, 2})
        for (size_t s = 0; s < kBodySlots; ++s)
            EXPECT_TRUE(Body(other)->Slot(s) == SlotMaterial(s));
    Judge(true);
    EXPECT_EQ(level->getPoint, 1);
}

TEST(RenderingModeTest, EachModeSetsBlendDepthKeywordsAndQueue) {
    using Mode = Lv22::RenderingMode;
    struct Row {
        Mode mode;
        int src, dst, zWrite;
        bool alphaTest, alphaBlend, premultiply;
        int queue;
    };
    // In the columns for the keywords each mode has at most one set: none for Opaque, and a
    // different one for each of the other three.
    const Row rows[] = {{Mode::Opaque, 1, 0, 1, false, false, false, -1},
                        {Mode::Cutout, 1, 0, 1, true, false, false, 2450},
                        {Mode::Fade, 5, 10, 0, false, true, false, 3000},
                        {Mode::Transparent, 1, 10, 0, false, false, true, 3000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        gw::Material m("m");
        // All three keywords are switched on beforehand, so a mode has to switch off those that
        // are not its own and not merely add one.
        m.EnableKeyword("_ALPHATEST_ON");
        m.EnableKeyword("_ALPHABLEND_ON");
        m.EnableKeyword("_ALPHAPREMULTIPLY_ON");
        Lv22::SetMaterialRenderingMode(m, row.mode);
        // No row expects -7, so a property that was never set cannot pass for a right value.
        EXPECT_EQ(m.GetInt("_SrcBlend", -7), row.src);
        EXPECT_EQ(m.GetInt("_DstBlend", -7), row.dst);
        EXPECT_EQ(m.GetInt("_ZWrite", -7), row.zWrite);
        EXPECT_EQ(m.IsKeywordEnabled("_ALPHATEST_ON"), row.alphaTest);
        EXPECT_EQ(m.IsKeywordEnabled("_ALPHABLEND_ON"), row.alphaBlend);
        EXPECT_EQ(m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), row.premultiply);
        EXPECT_EQ(m.renderQueue, row.queue);
    }
    gw::Material untouched("m");
    const gw::Material before = untouched;
    // A number outside the four modes must leave the material exactly as it was.
    Lv22::SetMaterialRenderingMode(untouched, static_cast<Mode>(7));
    EXPECT_TRUE(untouched == before);
}

TEST_F(ToolTest, TheButtonHidesAtTheLevelsEnd) {
    MakeLv10();
    PressOk();
    // Seven steps reach visitor 7, the last of eight, with the button still in use; the eighth
    // step ends the level and hides it.
    for (int i = 0; i < 7; ++i) Next();
    EXPECT_TRUE(ui->respiratorBtn->Object().ActiveSelf());
    Next();  // after the last visitor
    EXPECT_TRUE(ui->gamePass);
    EXPECT_FALSE(ui->respiratorBtn->Object().ActiveSelf());
}

TEST_F(ToolTest, ARemovedLevelTakesItsHandlerOffAndAClickReachesItNoMore) {
    struct Case {
        const char* level;
        std::function<void()> make;
        // A pointer to the UIManager member lets one loop test levels that use different buttons.
        gw::Ref<gw::Button> UIManager::*button;
    };
    const Case cases[] = {
        {"Lv3", [this] { MakeLv3(); }, &UIManager::respiratorBtn},
        {"Lv10", [this] { MakeLv10(); }, &UIManager::respiratorBtn},
        {"Lv22", [this] { Make<Lv22>("Lv22"); }, &UIManager::invisibleBtn},
        {"Lv24", [this] { MakeLv24(); }, &UIManager::heartBtn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        c.make();
        PressOk();
        gw::Button& button = *(ui->*c.button);
        ASSERT_TRUE(button.Object().ActiveSelf());
        RemoveLevel();
        EXPECT_FALSE(button.Object().ActiveSelf());
        EXPECT_EQ(button.ListenerCount(), 0u);
        // The level also has to leave the event that shows its button, or a later arrival would
        // call a level that is gone.
        EXPECT_EQ(EventCenter::ListenerCount(EventCenterType::ActiveRespiratorBtn), 0u);
        // The button is shown again by hand so that the click is a real try at reaching a handler
        // left behind.
        button.Object().SetActive(true);
        button.Click();
        PressOk();  // nobody listens any more
        EXPECT_EQ(button.ListenerCount(), 0u);
        // Lv10 uses the same button as Lv3. Left showing, it would let the next case pass its
        // first check without the level having shown anything.
        button.Object().SetActive(false);
    }
}

TEST_F(ToolTest, TheToolLevelsCollectTheirVisitorsInQueueOrder) {
    MaskLevel* level = MakeLv10();
    ASSERT_EQ(level->playerControllers.size(), 8u);
    // Flags, bodies and controllers are all addressed by the same index, so a different order here
    // would make a press or verdict hit the wrong visitor.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(level->playerControllers[static_cast<size_t>(i)].Get(), Visitor(i));
}

}  // namespace
}  // namespace levels
