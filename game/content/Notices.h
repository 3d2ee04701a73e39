// Notices over everything else on screen: the banner that says progress cannot be saved.
#pragma once

#include "engine/scene/SceneObject.h"

// Builds the banner on its own canvas (hidden until the store has something to say).
void BuildSaveNotice(gw::SceneObject& canvas);
