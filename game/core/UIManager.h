// The game's screens and the flow between them: the menu, the game screen with its
// progress bar, stars and praise texts, the pass and fail panels, the dance and bribe
// offers, the settings board and the camera views. Level scripts report verdicts here,
// and the rewards leave from here for the wallet.
//
// The widget fields are scene settings filled by the game scene's builder; each widget's
// scene object carries the name of its field.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SessionRef.h"
#include "engine/scene/Timers.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Feedback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/RoundCompletePanel.h"

class UIManager : public gw::Component {
public:
    template <class T>
    using Ref = gw::Ref<T>;
    using Object = gw::Ref<gw::SceneObject>;

    static inline gw::SessionRef<UIManager> instance;

    // Menu screen.
    Object gameMenuPanel;
    Object settingBoard;
    Object levelPanel;
    Object upgradePanel;
    Ref<gw::Button> settingBtn;
    Ref<gw::Button> rateBtn;
    Ref<gw::Button> levelBtn;
    Ref<gw::Button> playBtn;
    Ref<gw::Button> dailyShiftBtn;
    // A level played beside the main ones: a daily shift (by its date) or a level file (by
    // its name). While one is played, the main levels' keys stay as they are.
    struct SideLevel {
        enum class Kind { None, DailyShift, LevelFile, SharedCode };
        Kind kind = Kind::None;
        std::string key;
    };
    SideLevel sideLevel;
    // Sharing: on the pass panel of a daily shift or a level file, and on the level grid.
    Ref<gw::Button> shareBtn;
    Ref<gw::Text> shareText;
    Ref<gw::Button> playCodeBtn;
    Ref<gw::Text> playCodeText;
    Ref<gw::Button> levelBackBtn;
    Ref<gw::Button> upgradeEntryBtn;
    Ref<gw::Button> upgradeBackBtn;
    Ref<gw::Text> playLevelText;  // which level Play starts, under the title
    bool isShowSetting = false;
    bool clickedSetting = false;

    // Game screen.
    Object gamePlayPanel;
    std::array<Object, 3> stars;
    Ref<gw::Button> restartBtn;
    Ref<gw::Button> idBtn;
    Ref<gw::Button> boardBtn;
    Ref<gw::Button> playHomeBtn;
    Ref<gw::Text> levelText;
    Ref<gw::Image> conditionImg;
    Object checkImgOK;
    Object checkImgNo;
    Ref<gw::Button> okBtn;
    Ref<gw::Image> coinImage;
    Ref<gw::Image> fillImage;
    Object desktopPhoto;
    Ref<gw::Text> levelCondiText;
    Ref<gw::Text> levelTitleText;  // on the rule board instead of the rule, before a choice level
    std::array<Object, 3> starParticles;
    Ref<gw::Animator> greenLightAnim;
    Ref<gw::Animator> redLightAnim;
    Ref<gw::Text> rewardText;
    // How a wrong verdict looks, beside its praise text: the screen flashes red, the
    // praise and the progress bar shake.
    Ref<gw::Flash> wrongFlash;
    Ref<gw::Shake> praiseShake;
    Ref<gw::Shake> barShake;
    Object tips;
    Ref<gw::Animator> cameraAnim;
    Object secondCam;

    // Dance and bribe offers.
    Object dancePanel;
    Object danceCoin;
    Ref<gw::Button> danceBtn;
    Object bribePanel;
    Ref<gw::Button> bribeBtn;
    Object bribeCoin;
    Object timerText;

    // Pass and fail panels.
    Object gamePassPanel;
    Ref<gw::Button> nextBtn;
    Ref<gw::Button> claimx2Btn;
    std::array<Object, 3> passStars;
    Ref<gw::Text> passCoinx2Text;
    Ref<gw::Text> townBonusText;  // the town bonus's line, shown for three stars
    Ref<gw::Text> passCoinText;
    Object gameFailPanel;
    Ref<gw::Button> retryBtn;
    Object passParticle;
    // Over the pass panel when the pass finished a round.
    Ref<RoundCompletePanel> roundCompletePanel;

    // Widgets of the levels with tools, readings and choices.
    Object levelC_Panel;
    Ref<gw::Button> lvC1_OkBtn;
    Ref<gw::Button> levelC_Btn1;
    Ref<gw::Button> levelC_Btn2;
    Ref<gw::Button> levelC_Btn3;
    // The question again, over the stage while the answers are up (the signboard is gone).
    Ref<gw::Text> levelC_Question;
    Object tempBuildings;
    Ref<gw::Text> temperatureText;
    Ref<gw::Button> respiratorBtn;
    Ref<gw::Button> invisibleBtn;
    Ref<gw::Button> heartBtn;
    Object kanban;
    Ref<gw::Image> fakeAvatar;

    // State.
    int32_t passCoinNum = 0;
    int32_t passTownBonus = 0;  // a three-star pass's town bonus, paid beside the reward
    int32_t correctIndex = 0;
    bool isFirst = true;
    bool gamePass = false;

    // Scoring and level end.
    int GetPoint(int point, int totalPoint);
    int LosePoint(int point, int totalPoint);
    void ShowRewardText(int index);
    void LightGreen();
    void LightRed();
    void ShowCheckImg(bool check);
    void SetSprite(gw::Image* image, const gw::SpriteRef& sprite);
    void SetLevelCondition(const std::string& condition);
    // The rule board as an inspection level's rule: its words, its icon and its sign.
    void ShowRule(const std::string& condition, const gw::SpriteRef& icon, bool allowed);
    // The rule board as a choice level's title card: its words alone, no icon, no sign.
    void ShowTitleCard(const std::string& title);
    void PlayChangeAnim();
    void OnOkBtnClick();
    void GamePass();
    void SideLevelPass();
    // Makes the side level's scene; false (and no side level) when it has none.
    bool MakeSideLevel();
    void GameFail();
    // The pass panel's town bonus line: shown with the amount, or hidden for 0.
    void ShowTownBonus(int32_t bonus);
    void EnterNextLevel();
    void ResetLevelData();
    void OnCliamx2BtnClick();
    void ShowDanceReward();
    void ShowBribeReward();

    // Screens and navigation.
    void ButtonRegister();
    void LoadGameData();
    void StartGame();
    // Plays today's daily shift from the menu, as Play plays the current level.
    void StartDailyShift();
    // Plays a level file of the levels folder, by its name, from the level grid.
    void StartLevelFile(const std::string& name);
    // Copies the share code of the side level just passed.
    void ShareSideLevel();
    // Plays the level of the code on the clipboard, or says in one sentence why not.
    void PlayCode();  // the code on the clipboard
    // Plays a share code; one that fails to decode or check is said under Play a code.
    bool PlaySharedCode(const std::string& code);
    void SetOkTrue();
    void RestartGame();
    void Retry();
    void HomeBack();
    void ShowLevelPanel();
    void HideLevelPanel();
    void ShowUpgradePanel();
    void HideUpgradePanel();
    void ShowSettings();
    void ShowID();
    void ShowBoard();
    void ShowRateApp();
    void DoVibrate(int id);

    // The stars the bar's fill earns (0 to 3) and their coins, by the pass thresholds.
    static int StarsForFill(float fill);
    static int CoinsForStars(int stars);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static void SetShown(const Object& object, bool shown);
    static bool IsShown(const Object& object);
    void SetCameraTrigger(const char* trigger);
    // The rule's words and icon, or else the title card.
    void ShowRuleParts(bool shown);
    void HideOffers();
    void LeaveLevel();
    void HideAllStars();
    void SetFill(float fill);
    float Fill() const;
    void FlyCoins(const Object& from, int coins);

    gw::TimerHandle okTimer_;
    gw::TimerHandle changeTimer_;
    gw::TweenHandle rewardTween_;
};
