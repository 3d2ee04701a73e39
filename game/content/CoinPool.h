// The coin pool of the coin flight: coin images (inactive until a flight) and "Mid",
// under an overlay canvas object.
#pragma once

class KeyPool;
namespace gw {
class SceneObject;
}

// Makes "coinPool" under parent (a full-screen UI object), with `coinCount` coins and
// "Mid" at the centre of the screen.
KeyPool* BuildCoinPool(gw::SceneObject& parent, int coinCount = 20);
