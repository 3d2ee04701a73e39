// The drawn pictures of the choice levels: the answer pictures, the characters' faces
// (as face materials), the emojis over their heads, and the plain materials of the cast.
// Everything is drawn once, on first use, and shared.
#pragma once

#include <string_view>

#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "game/content/Vocabulary.h"

namespace choice_art {

enum class Expression {
    Neutral,
    Happy,   // smiling
    Laugh,   // laughing out loud
    Shock,   // eyes wide open
    Scared,  // shocked, with a drop of sweat
    Angry,
    Dead,       // crosses for eyes
    Faint,      // spirals for eyes
    Mocking,    // a laugh at someone
    Smirk,      // up to no good
    Disgust,    // looking down on someone
    Aggrieved,  // about to cry
    Dizzy,
};

enum class Emoji { Angry, Question, Hearts, Exclaim };

// An answer picture as a choice record names it, and how it is painted.
struct AnswerPainter {
    std::string_view name;
    gw::SpriteRef (*paint)();
};
// Every answer picture a choice record may name.
const Vocabulary<AnswerPainter>& AnswerPictures();
// The answer picture of that name, painted at first use and shared while something shows
// it; null for a name the vocabulary lacks.
gw::SpriteRef AnswerPicture(std::string_view name);
gw::SpriteRef EmojiSprite(Emoji emoji);
gw::SpriteRef FaceSprite(Expression expression);

// A face material: the face picture, cut out along its outline.
gw::Material FaceMaterial(Expression expression);
// What an explosion leaves of a character.
gw::Material BlackMaterial();
// The slots of a character's or a prop's mesh: white, so the vertex colours show.
gw::Material PlainMaterial(const char* name);
// A see-through glow (a beam of light) of this alpha, drawn after the solid meshes.
gw::Material GlowMaterial(const char* name, float alpha);

}  // namespace choice_art
