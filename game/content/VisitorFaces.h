// The visitors' faces, drawn as pixel sprites at load time: a few everyday faces with
// their blinking variants for the FaceManager, and the faces after a verdict.
#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/render/ShapePicture.h"

class FaceManager;

// A sprite of a picture of a visitor's face or chest laid out as the visitor sees it (its
// own left on the left): turned over, since the face quad shows pictures as seen from the
// front, so each feature lands on the visitor's own side.
gw::SpriteRef MakeAsWorn(const gw::sdf::Picture& picture, const std::string& name);

// Fills faceMaterials and faceChangeMaterials (blinking) of the scene's face store.
void FillFaceManager(FaceManager& faces);
gw::Material AcceptFaceMaterial();
gw::Material RejectFaceMaterial();
// After a wrong verdict: let in by mistake, turned away by mistake.
gw::Material SneakyFaceMaterial();
gw::Material WrongedFaceMaterial();
