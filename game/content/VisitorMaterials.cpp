/*
 * Builds the visitors' two kinds of material; the cutout starts from the opaque one, keeping its
 * blend and depth settings, and adds alpha testing.
 */
#include "game/content/VisitorMaterials.h"

gw::Material OpaqueMaterial(const std::string& name) {
    gw::Material m(name, glm::vec4(1.0f));
    m.SetInt("_SrcBlend", 1);
    m.SetInt("_DstBlend", 0);
    m.SetInt("_ZWrite", 1);
    return m;
}

gw::Material CutoutMaterial(const std::string& name, gw::SpriteRef picture) {
    gw::Material m = OpaqueMaterial(name);
    m.SetMainTexture(std::move(picture));
    m.SetFloat("_Cutoff", 0.5f);
    m.EnableKeyword("_ALPHATEST_ON");
    m.renderQueue = 2450;
    return m;
}
