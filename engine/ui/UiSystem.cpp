#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PanelFit.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidePlace.h"

namespace gw {

UiSystem& UiOf(Scene& scene) {
    // The UI is the only thing that fills the scene's UI slot.
    if (!scene.UiSlot()) scene.FillUiSlot(std::make_unique<UiSystem>());
    return static_cast<UiSystem&>(*scene.UiSlot());
}

bool UiSystem::ClipsChildren(const SceneObject& o) {
    return o.Get<RectMask>() != nullptr;
}

namespace {

// Panels that grow and widgets that move aside in a wide window, once every widget is back
// at its offset.
void FitPanels(SceneObject& o, const Rect& screen) {
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        SceneObject& child = *o.Child(i);
        if (auto* fit = child.Get<PanelFit>()) fit->Fit(screen);
        if (auto* place = child.Get<WidePlace>()) place->Fit(screen);
        FitPanels(child, screen);
    }
}

void CollectAnchored(SceneObject& o, std::vector<std::pair<RectTransform*, glm::vec2>>& out) {
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        SceneObject& child = *o.Child(i);
        if (auto* rect = child.Get<RectTransform>())
            out.push_back({rect, rect->AnchoredPosition()});
        CollectAnchored(child, out);
    }
}

}  // namespace

// Each widget keeps its offset from its anchors while the canvas changes size, hidden
// ones too: what is anchored to a corner goes with the corner. Parents come before their
// children, so each offset is set again in a parent of its new size.
void UiSystem::FitToScreen(Canvas& canvas) {
    auto* root = canvas.Object().Get<RectTransform>();
    const glm::vec3 centre(screenArea_.Center(), canvas.Object().LocalPosition().z);
    if (!root ||
        (root->sizeDelta == screenArea_.Size() && canvas.Object().LocalPosition() == centre))
        return;
    anchoredBeforeFit_.clear();
    CollectAnchored(canvas.Object(), anchoredBeforeFit_);
    root->sizeDelta = screenArea_.Size();
    canvas.Object().SetLocalPosition(centre);
    for (auto& [rect, anchored] : anchoredBeforeFit_) rect->SetAnchoredPosition(anchored);
    FitPanels(canvas.Object(), screenArea_);
}

void UiSystem::SetScreenArea(Scene& scene, const Rect& area) {
    if (area.min == screenArea_.min && area.max == screenArea_.max) return;
    screenArea_ = area;
    CollectCanvases(scene);
}

void UiSystem::CollectCanvases(SceneObject& o) {
    if (!o.ActiveInHierarchy()) return;
    if (auto* c = o.Get<Canvas>();
        c && c->IsActiveAndEnabled() && c->mode == Canvas::Mode::Overlay) {
        if (c->fitsWindow) FitToScreen(*c);
        canvases_.push_back(c);
        return;  // a canvas inside a canvas is drawn as part of the outer one
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) CollectCanvases(*o.Child(i));
}

void UiSystem::CollectCanvases(Scene& scene) {
    canvases_.clear();
    CollectCanvases(scene.Root());
    // An insertion sort: stable like std::stable_sort, but without its heap buffer each frame.
    for (size_t i = 1; i < canvases_.size(); ++i)
        for (size_t k = i; k > 0 && canvases_[k - 1]->sortOrder > canvases_[k]->sortOrder; --k)
            std::swap(canvases_[k - 1], canvases_[k]);
}

Graphic* UiSystem::HitTest(Scene& scene, glm::vec2 p) {
    Graphic* hit = nullptr;
    ForEachWidget(scene, [&](SceneObject& o, RectTransform& rect, const WidgetPass& pass) {
        if (pass.lingering || (pass.clip && !pass.clip->Contains(p))) return;
        auto* g = o.Get<Graphic>();
        if (g && g->raycastTarget && g->IsActiveAndEnabled() && rect.ContainsScreenPoint(p))
            hit = g;
    });
    return hit;
}

Button* UiSystem::ButtonAt(Scene& scene, glm::vec2 p) {
    Graphic* hit = HitTest(scene, p);
    // Only the front-most graphic's ancestors are searched, so a graphic with no button above it
    // blocks the buttons behind it.
    for (SceneObject* o = hit ? &hit->Object() : nullptr; o; o = o->Parent())
        if (auto* b = o->Get<Button>()) return b;
    return nullptr;
}

void UiSystem::HandleInput(Scene& scene) {
    Input& in = scene.input;
    glm::vec2 p = in.PointerPosition();
    if (in.PointerWentDown()) {
        Graphic* hit = HitTest(scene, p);
        pressTaken_ = hit != nullptr;
        pressed_ = nullptr;
        scroll_ = nullptr;
        dragging_ = false;
        for (SceneObject* o = hit ? &hit->Object() : nullptr; o; o = o->Parent()) {
            if (!pressed_)
                if (auto* b = o->Get<Button>()) pressed_ = b;
            if (auto* s = o->Get<ScrollView>(); s && s->IsActiveAndEnabled()) {
                scroll_ = s;
                break;
            }
        }
        lastPointer_ = p;
    }
    if (in.PointerHeld()) {
        if (!dragging_ && glm::length(p - in.PressPosition()) > kClickSlop) {
            // A swipe is never a click; over a scroll view it drags the content.
            if (Button* b = pressed_.Get()) b->pressed_ = false;
            pressed_ = nullptr;
            if (ScrollView* s = scroll_.Get()) {
                dragging_ = true;
                s->BeginDrag();
                s->Drag(p - in.PressPosition());
                lastPointer_ = p;
            }
        } else if (dragging_) {
            if (ScrollView* s = scroll_.Get()) s->Drag(p - lastPointer_);
            lastPointer_ = p;
        }
        if (Button* b = pressed_.Get())
            b->pressed_ = b->Object().Get<RectTransform>() &&
                          b->Object().Get<RectTransform>()->ContainsScreenPoint(p);
    }
    if (!in.PointerWentUp()) return;
    if (ScrollView* s = scroll_.Get(); s && dragging_) s->EndDrag();
    dragging_ = false;
    scroll_ = nullptr;
    Button* b = pressed_.Get();
    pressed_ = nullptr;
    if (!b) return;
    b->pressed_ = false;
    // The release must land on the same button, which must still be shown and usable.
    if (!b->interactable || !b->IsActiveAndEnabled() || ButtonAt(scene, p) != b) return;
    if (onClick) Guarded("a click sound", [&] { onClick(*b); });
    b->Click();
}

}  // namespace gw
