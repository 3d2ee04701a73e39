#include "engine/render/FramePacer.h"

#include <algorithm>

namespace gw {

void FramePacer::BeginFrame(double realSeconds) {
    owed_ += std::max(realSeconds, 0.0);  // a clock that steps back pays nothing
    steps_ = 0;
}

void FramePacer::Stepped() {
    owed_ -= Time::kStep;
    if (++steps_ == kMaxStepsPerFrame) owed_ = std::min(owed_, Time::kStep);
}

}  // namespace gw
