// The drawn pictures of the choice levels: the answer pictures, the characters' faces
// (as face materials), the emojis over their heads, and the plain materials of the cast.
// Everything is drawn once, on first use, and shared.
#pragma once

#include <string_view>

#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "game/content/Vocabulary.h"
#include "game/content/choice/PixelArt.h"

namespace choice_art {

// A face a character may put on, as a choice record names it, and how it is drawn.
struct Face {
    std::string_view name;
    void (*draw)(pixelart::Picture& p);
};
// Every face a choice record may name; the first is the neutral one.
const Vocabulary<Face>& Faces();
const Face& NeutralFace();

// An emoji over a character's head, as a choice record names it, and how it is drawn.
struct Emoji {
    std::string_view name;
    void (*draw)(pixelart::Picture& p);
};
// Every emoji a choice record may name.
const Vocabulary<Emoji>& Emojis();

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
// The picture of an emoji or a face of these vocabularies, drawn at first use and shared.
gw::SpriteRef EmojiSprite(const Emoji& emoji);
gw::SpriteRef FaceSprite(const Face& face);

// A face material: the face picture, cut out along its outline.
gw::Material FaceMaterial(const Face& face);
// What an explosion leaves of a character.
gw::Material BlackMaterial();
// The slots of a character's or a prop's mesh: white, so the vertex colours show.
gw::Material PlainMaterial(const char* name);
// A see-through glow (a beam of light) of this alpha, drawn after the solid meshes.
gw::Material GlowMaterial(const char* name, float alpha);

}  // namespace choice_art
