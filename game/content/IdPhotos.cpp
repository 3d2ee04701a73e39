/*
 * Does nothing without a level; otherwise replaces its avatar list, skipping missing subjects, so
 * later photos move up a place.
 */
#include "game/content/IdPhotos.h"

#include "game/levels/InspectionLevel.h"

void IdPhotos::OnCreate() {
    InspectionLevel* target = level.Get();
    if (!target) return;
    target->avatarList.clear();
    for (const auto& subject : subjects)
        if (gw::SceneObject* visitor = subject.Get())
            target->avatarList.push_back(gw::Portraits().Take(*visitor, shot));
}
