// A material: named integer, float, colour and texture properties, a set of enabled
// keywords and a render queue. The renderer reads "_Color" (main colour), "_MainTex"
// (main texture), "_SrcBlend", "_DstBlend" and "_ZWrite" (blend factors and depth write:
// 0 zero, 1 one, 5 source alpha, 10 one minus source alpha) and the queue: below 2500
// opaque, drawn first front to back; the rest back to front with their blend state.
#pragma once

#include <map>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"

namespace gw {

class Material {
public:
    static constexpr int kShaderQueue = 2000;  // the queue a material of queue -1 draws in

    Material() = default;
    explicit Material(std::string name, glm::vec4 color = glm::vec4(1.0f))
        : name(std::move(name)) {
        SetColor("_Color", color);
    }

    std::string name;
    int renderQueue = -1;  // -1: the shader's own queue
    int RenderQueue() const { return renderQueue < 0 ? kShaderQueue : renderQueue; }

    void SetInt(const std::string& key, int value) { ints_[key] = value; }
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetFloat(const std::string& key, float value) { floats_[key] = value; }
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    void SetColor(const std::string& key, glm::vec4 value) { colors_[key] = value; }
    glm::vec4 GetColor(const std::string& key, glm::vec4 fallback = glm::vec4(1.0f)) const;
    void SetTexture(const std::string& key, SpriteRef texture) {
        textures_[key] = std::move(texture);
    }
    SpriteRef GetTexture(const std::string& key) const;

    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }

    glm::vec4 MainColor() const { return GetColor("_Color"); }
    void SetMainColor(glm::vec4 c) { SetColor("_Color", c); }
    SpriteRef MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(SpriteRef t) { SetTexture("_MainTex", std::move(t)); }

    // Takes over every property, keyword and the render queue of another material.
    void CopyPropertiesFrom(const Material& other);
    // Same properties, keywords and queue.
    bool operator==(const Material& o) const;

private:
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::map<std::string, glm::vec4> colors_;
    std::map<std::string, SpriteRef> textures_;
    std::set<std::string> keywords_;
};

}  // namespace gw
