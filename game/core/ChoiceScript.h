// A choice level as the level table writes it: the announcement, the stage with its cast,
// props, viewpoints and emoji canvases, the three answer pictures, and each answer as a
// cue sheet that the level plays back from the moment it is clicked. Names here are the
// names of scene objects under the level's root (a cast member, a prop, a viewpoint or an
// emoji canvas) and the content's own words (roles, clips, faces, prop kinds, pictures).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// One step of a cue sheet, `at` seconds after the answer (or OK). It does one thing:
// shows or hides a node, plays a clip and/or puts on a face on a cast member, or does a
// step of the level's own class (a verb the class registers, such as an explosion).
struct ChoiceCue {
    float at = 0.0f;
    std::string show;
    std::string hide;
    std::string play;  // the cast member...
    std::string clip;  // ...its animation trigger
    std::string face;  // ...its new face
    std::string verb;  // "do"
};

struct ChoiceAnswer {
    bool passes = false;
    float endAt = 5.0f;  // when the level ends, passed or failed
    std::vector<ChoiceCue> cues;
};

using StagePoint = std::array<float, 3>;

struct ChoiceMember {
    std::string name;
    std::string role;
    StagePoint place{};
    float yaw = 0.0f;     // degrees about the vertical; 0 faces the audience
    std::string face;     // the face it starts with (empty: the neutral one)
    bool hidden = false;  // off stage until a cue shows it
};

struct ChoiceProp {
    std::string name;
    std::string kind;
    std::string on;  // a path under the stage to hold it (a hand), else the stage itself
    StagePoint place{};
    float yaw = 0.0f;
    float scale = 1.0f;
    std::optional<StagePoint> turn;  // where given, its turn about x, y and z instead of the yaw
    bool shown = false;              // on stage from the start (props wait hidden for a cue)
    StagePoint travel{};             // where it goes once it has popped up, and in how long
    float travelTime = 0.0f;
    std::string afterward;  // the prop shown for a moment when this one is hidden
};

// A viewpoint besides the stage's own: the main camera watches from it while it is shown.
struct ChoiceView {
    std::string name;
    StagePoint place{};
    StagePoint aim{};
    float fieldOfView = 50.0f;
};

// An emoji over a cast member's head, on an overlay canvas that cues show and hide.
struct ChoiceEmoji {
    std::string canvas;
    std::string emoji;
    std::string over;
};

using StageColour = std::array<float, 4>;

// What a choice level's stage is built from and how the stage's own viewpoint frames it. A
// record leaves out what it keeps as every stage has it.
struct ChoiceStage {
    std::string set = "town square";  // the stage set: what stands around and behind the cast
    StageColour ground{};
    std::optional<std::array<StageColour, 2>> sky;  // its top and bottom, else the game's sky
    // The framing: a box around `aim`, `frame` half its width and height across the view,
    // watched from the side of `from` and kept whole between the signboard and the answers.
    StagePoint aim{0.1f, 1.3f, 0.0f};
    StagePoint from{0.1f, 3.0f, 10.8f};
    std::array<float, 2> frame{3.0f, 1.6f};
    float fieldOfView = 46.0f;
};

struct ChoiceScript {
    std::string announcement;
    ChoiceStage stage;
    std::vector<ChoiceMember> cast;
    std::vector<ChoiceProp> props;
    std::vector<ChoiceView> views;
    std::vector<ChoiceEmoji> emojis;
    std::vector<std::string> pictures;  // answer 1, 2 and 3
    std::vector<ChoiceCue> onOk;        // played when OK brings up the answers
    std::vector<ChoiceAnswer> answers;

    static constexpr size_t kAnswers = 3;
};
