// A component that writes every hook it gets into a shared journal.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace gw::test {

// The journal is held by reference and must outlive the component, whose destroy hook still writes
// to it. Recorders that share a journal show the order of their hooks.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    // Optional; called after the hook's own entry, so whatever the callback writes follows it.
    std::function<void()> onStart;
    std::function<void()> onUpdate;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override {
        Note("start");
        if (onStart) onStart();
    }
    void OnUpdate() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    // Name "a" and hook "create" give "a.create".
    void Note(const char* hook) { journal_.push_back(name_ + "." + hook); }
    std::vector<std::string>& journal_;
    std::string name_;
};

}  // namespace gw::test
