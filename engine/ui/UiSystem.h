// Walks the overlay canvases in drawing order, answers which widget a canvas point
// hits (the front-most one, the same one the renderer draws last), and turns the
// pointer into button clicks and scroll drags.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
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

// How a widget is reached: the clip rectangle of its enclosing masks (or none), the
// alpha its groups multiply it by, and whether it is only a fading-out picture of a
// hidden panel (drawn, but taking no presses).
struct WidgetPass {
    const Rect* clip = nullptr;
    float alpha = 1.0f;
    bool lingering = false;
};

class UiSystem : public SceneUi {
public:
    // A press that moves farther than this is a drag or a swipe, not a click.
    static constexpr float kClickSlop = 24.0f;

    // Visits every active widget object of the overlay canvases in drawing order (back to
    // front), and the lingering pictures of panels just hidden.
    // visit(SceneObject&, RectTransform&, const WidgetPass&). Allocates nothing.
    template <class Visitor>
    void ForEachWidget(Scene& scene, const Visitor& visit) {
        CollectCanvases(scene);
        for (Canvas* c : canvases_) Visit(c->Object(), WidgetPass{}, visit);
    }

    // The front-most active graphic that takes presses at this canvas point, or null.
    Graphic* HitTest(Scene& scene, glm::vec2 canvasPoint);
    // The button (if any) that a press at this point would press.
    Button* ButtonAt(Scene& scene, glm::vec2 canvasPoint);

    void HandleInput(Scene& scene) override;

    // The pointer's current press went down on a widget that takes presses (a button, a
    // panel): it is the UI's, never a swipe of the game.
    bool PressTaken() const { return pressTaken_; }

    // The window in reference-canvas pixels (origin bottom left, y up): the 9:16 column is
    // always 0..1080 x 0..1920, a wider window reaches beyond it at the sides, a taller one
    // above and below. Headless runs keep the column. Setting it refits the canvases that
    // fit the window at once; a canvas shown later is fitted when it is first reached.
    void SetScreenArea(Scene& scene, const Rect& area);
    const Rect& ScreenArea() const { return screenArea_; }

    // Runs before the handlers of every click the pointer makes (the game's press sound).
    std::function<void(Button&)> onClick;

private:
    void CollectCanvases(Scene& scene);
    void CollectCanvases(SceneObject& o);
    void FitToScreen(Canvas& canvas);
    static bool ClipsChildren(const SceneObject& o);
    template <class Visitor>
    void Visit(SceneObject& o, WidgetPass pass, const Visitor& visit) {
        RectTransform* rect = o.Get<RectTransform>();
        const bool lingers = rect && rect->lingering;
        if (pass.lingering ? !(o.ActiveSelf() || lingers) : !o.ActiveInHierarchy()) {
            // A panel hidden a moment ago is still drawn while it fades out.
            if (!lingers) return;
            pass.lingering = true;
        }
        if (rect) {
            pass.alpha *= rect->alpha;
            visit(o, *rect, pass);
        }
        Rect inner;
        if (rect && ClipsChildren(o)) {
            inner = rect->ScreenRect();
            if (pass.clip) {
                inner.min = glm::max(inner.min, pass.clip->min);
                inner.max = glm::min(inner.max, pass.clip->max);
            }
            pass.clip = &inner;
        }
        for (size_t i = 0; i < o.ChildCount(); ++i) Visit(*o.Child(i), pass, visit);
    }
    std::vector<Canvas*> canvases_;
    Rect screenArea_{glm::vec2(0.0f), kReferenceCanvas};
    std::vector<std::pair<RectTransform*, glm::vec2>> anchoredBeforeFit_;
    Ref<Button> pressed_;
    Ref<ScrollView> scroll_;
    bool dragging_ = false;
    bool pressTaken_ = false;
    glm::vec2 lastPointer_{0.0f};
};

// The scene's UI, made on the first call (a canvas makes it when it is created, so that a
// scene with widgets always takes their presses).
UiSystem& UiOf(Scene& scene);

}  // namespace gw
