// The visitors' faces, drawn as pixel sprites at load time: a few everyday faces with
// their blinking variants for the FaceManager, and the faces after a verdict.
#pragma once

#include "engine/render/Material.h"

class FaceManager;

// Fills faceMaterials and faceChangeMaterials (blinking) of the scene's face store.
void FillFaceManager(FaceManager& faces);
gw::Material AcceptFaceMaterial();
gw::Material RejectFaceMaterial();
// After a wrong verdict: let in by mistake, turned away by mistake.
gw::Material SneakyFaceMaterial();
gw::Material WrongedFaceMaterial();
