// The idle earners placed under this object: as many are shown as the EarningObjectData
// upgrade allows (its level + 1), in hierarchy order; the rest stand hidden.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class IdleDemoEarner;

class IdleDemoEarnersManager : public gw::Component {
public:
    std::vector<gw::Ref<IdleDemoEarner>> earners;

    void UpdateInfo();

protected:
    void OnCreate() override;
    void OnStart() override;
};
