/*
 * The "burnOut" verb blackens the robot through the same SetBlackMat helper.
 */
#include "game/levels/LvC5.h"

LvC5::LvC5() {
    AddVerb("burnOut", [this] { SetBlackMat(Find("robot"), blackMaterial); });
}
