/*
 * Gives each RefTarget a table slot and a new generation, then bumps the generation on
 * destruction, so old keys stay dead after the slot is reused.
 */
#include "engine/scene/Ref.h"

namespace gw {

std::vector<uint32_t> RefTarget::generations_;
std::vector<uint32_t> RefTarget::freeSlots_;

RefTarget::RefTarget() {
    if (!freeSlots_.empty()) {
        key_.slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        key_.slot = static_cast<uint32_t>(generations_.size());
        generations_.push_back(0);
    }
    uint32_t& gen = generations_[key_.slot];
    // A new slot starts at 1; wraparound skips 0, which IsAlive rejects.
    gen = gen + 1 == 0 ? 1 : gen + 1;
    key_.generation = gen;
}

RefTarget::~RefTarget() {
    generations_[key_.slot]++;
    if (generations_[key_.slot] == 0) generations_[key_.slot] = 1;
    freeSlots_.push_back(key_.slot);
}

}  // namespace gw
