/*
 * Makes the current visitor see-through when the tool is clicked: the visitor is flagged first,
 * then every material on the meshes beneath is switched to fading and tinted. If flagging yields
 * no visitor, nothing is changed.
 */
#include "game/levels/Lv22.h"

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

Lv22::Lv22() : ToolLevel(Tool::Invisible) {}

void Lv22::ActiveInvisibleBtn() {
    ActivateToolButton();
}

void Lv22::OnInvisibleBtnClick() {
    PlayerController* visitor = FlagCurrentVisitor();
    if (!visitor) return;
    std::vector<gw::MeshRenderer*> bodies;
    visitor->Object().GetAllInChildren(bodies);
    for (gw::MeshRenderer* body : bodies) {
        // Taken by reference so the renderer's own materials change, not copies. Fading comes with
        // the colour because alpha has no visible effect without blending.
        for (gw::Material& material : body->materials) {
            SetMaterialRenderingMode(material, RenderingMode::Fade);
            material.SetMainColor(kInvisibleColor);
        }
    }
}

// Picks a full set of values before touching the material, so an unknown mode leaves it whole.
// Going from Cutout to Fade moves the queue from 2450 to 3000 and turns depth writing off.
void Lv22::SetMaterialRenderingMode(gw::Material& material, RenderingMode renderingMode) {
    struct Mode {
        int srcBlend, dstBlend, zWrite;
        bool alphaTest, alphaBlend, alphaPremultiply;
        int renderQueue;
    };
    Mode mode{};
    switch (renderingMode) {
        case RenderingMode::Opaque:
            mode = {1, 0, 1, false, false, false, -1};
            break;
        case RenderingMode::Cutout:
            mode = {1, 0, 1, true, false, false, 2450};
            break;
        case RenderingMode::Fade:
            mode = {5, 10, 0, false, true, false, 3000};
            break;
        case RenderingMode::Transparent:
            mode = {1, 10, 0, false, false, true, 3000};
            break;
        default:
            return;  // not a mode: the material stays as it is
    }
    material.SetInt("_SrcBlend", mode.srcBlend);
    material.SetInt("_DstBlend", mode.dstBlend);
    material.SetInt("_ZWrite", mode.zWrite);
    auto keyword = [&material](const char* name, bool on) {
        if (on)
            material.EnableKeyword(name);
        else
            material.DisableKeyword(name);
    };
    // All three keywords are set each time, on or off, so that none lingers from the mode the
    // material had before.
    keyword("_ALPHATEST_ON", mode.alphaTest);
    keyword("_ALPHABLEND_ON", mode.alphaBlend);
    keyword("_ALPHAPREMULTIPLY_ON", mode.alphaPremultiply);
    material.renderQueue = mode.renderQueue;
}
