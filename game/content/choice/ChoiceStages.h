// The stage sets of the choice levels: what stands around and behind the cast (the ground,
// a backdrop, a row of things in front), one set per kind of place a record may name.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "game/content/Vocabulary.h"

namespace gw {
class MeshBuilder;
class SceneObject;
}  // namespace gw

namespace choice_stages {

// A kind of place as a choice record names it ("harbour"), and how its set is built; the
// ground takes the record's colour.
struct StageSet {
    std::string_view name;
    void (*build)(gw::MeshBuilder& b, glm::vec4 ground);
};
// Every stage set a choice record may name.
const Vocabulary<StageSet>& StageSets();

// The set under parent, made shown; one mesh shared by every copy of the level.
gw::SceneObject* BuildStageSet(gw::SceneObject& parent, const StageSet& set, glm::vec4 ground);

}  // namespace choice_stages
