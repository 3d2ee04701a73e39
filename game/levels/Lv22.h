// A stealth workshop: only invisible visitors get in. The invisible button fades the
// visitor at the desk to a see-through white.
#pragma once

#include "engine/render/Material.h"
#include "game/levels/ToolLevel.h"

class Lv22 : public ToolLevel {
public:
    enum class RenderingMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };
    // The colour a faded visitor is drawn in: white at 58.8 % opacity.
    static constexpr glm::vec4 kInvisibleColor{1.0f, 1.0f, 1.0f, 0.588f};

    Lv22();

    void ActiveInvisibleBtn();
    void OnInvisibleBtnClick();
    // Blend factors, depth write, keywords and queue of a material drawn in that mode.
    static void SetMaterialRenderingMode(gw::Material& material, RenderingMode renderingMode);

protected:
    CallBack<> ActivationHandler() override { return CallBack<>(this, &Lv22::ActiveInvisibleBtn); }
    void OnToolClick() override { OnInvisibleBtnClick(); }
};
