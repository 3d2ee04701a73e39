// Walks the overlay canvases in drawing order, answers which widget a canvas point
// hits (the front-most one, the same one the renderer draws last), and turns the
// pointer into button clicks and scroll drags.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace gw {

class Button;
class Canvas;
class Graphic;
class Scene;
class SceneObject;
class ScrollView;

class UiSystem {
public:
    // A press that moves farther than this is a drag or a swipe, not a click.
    static constexpr float kClickSlop = 24.0f;

    // Visits every active widget object of the overlay canvases in drawing order (back to
    // front), with the clip rectangle of its enclosing masks (or none).
    // visit(SceneObject&, RectTransform&, const Rect* clip). Allocates nothing.
    template <class Visitor>
    void ForEachWidget(Scene& scene, const Visitor& visit) {
        CollectCanvases(scene);
        for (Canvas* c : canvases_) Visit(c->Object(), nullptr, visit);
    }

    // The front-most active graphic that takes presses at this canvas point, or null.
    Graphic* HitTest(Scene& scene, glm::vec2 canvasPoint);
    // The button (if any) that a press at this point would press.
    Button* ButtonAt(Scene& scene, glm::vec2 canvasPoint);

    void HandleInput(Scene& scene);

private:
    void CollectCanvases(Scene& scene);
    void CollectCanvases(SceneObject& o);
    static bool ClipsChildren(const SceneObject& o);
    template <class Visitor>
    void Visit(SceneObject& o, const Rect* clip, const Visitor& visit) {
        if (!o.ActiveInHierarchy()) return;
        RectTransform* rect = o.Get<RectTransform>();
        if (rect) visit(o, *rect, clip);
        Rect inner;
        if (rect && ClipsChildren(o)) {
            inner = rect->ScreenRect();
            if (clip) {
                inner.min = glm::max(inner.min, clip->min);
                inner.max = glm::min(inner.max, clip->max);
            }
            clip = &inner;
        }
        for (size_t i = 0; i < o.ChildCount(); ++i) Visit(*o.Child(i), clip, visit);
    }
    std::vector<Canvas*> canvases_;
    Ref<Button> pressed_;
    Ref<ScrollView> scroll_;
    bool dragging_ = false;
    glm::vec2 lastPointer_{0.0f};
};

}  // namespace gw
