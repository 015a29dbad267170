/*
 * Turns key presses into a walk over the UI controls a tap could reach, and into presses of the
 * focused one. Process drops the ring on a pointer press or once the focused control is out of
 * reach, then hands at most one key a frame to Move or Press. Move gathers the controls anew
 * through Reachable, so no list can go stale between frames, and passes its choice to FocusOn.
 * What lasts between frames is a pair of handles, to the focused control and to its ring, set
 * together in FocusOn and cleared together in HideRing.
 */
#include "engine/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/event_system.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/input.h"
#include "engine/rect_transform.h"
#include "engine/selectable.h"

namespace engine {
namespace {

// The ring: a dark band outside a light one, so it reads on light and dark faces alike, a
// little clear of the control's edge. Sizes in the control's own units.
constexpr float kGap = 10;
constexpr float kLight = 5;
constexpr float kDark = 6;
constexpr Rgba kLightColour{1, 1, 1, 1};
constexpr Rgba kDarkColour{0.05f, 0.05f, 0.08f, 1};

// The four bands of a frame `inset` outside the parent's edge (negative: inside), `width` wide.
void AddFrame(GameObject& ring, float outside, float width, Rgba colour) {
    struct Band {
        Vec2 min, max, pivot;
        bool horizontal;
    };
    static constexpr Band kBands[] = {
        {{0, 1}, {1, 1}, {0.5f, 0}, true},   // top
        {{0, 0}, {1, 0}, {0.5f, 1}, true},   // bottom
        {{0, 0}, {0, 1}, {1, 0.5f}, false},  // left
        {{1, 0}, {1, 1}, {0, 0.5f}, false},  // right
    };
    for (const Band& band : kBands) {
        GameObject* obj = GameObject::CreateUI("FocusBand", &ring);
        RectTransform* r = obj->rectTransform();
        r->SetAnchors(band.min, band.max);
        r->pivot = band.pivot;
        // Added to the length the anchors already stretch to, so a band runs `outside` past both
        // ends and the corners close.
        const float along = 2 * outside;
        // The pivot lies on the band's inner edge, so the band is placed by that edge: 21 outside
        // and 6 wide gives 15, and the band covers 15 to 21 units beyond the control.
        const float inner = outside - width;
        r->sizeDelta = band.horizontal ? Vec2{along, width} : Vec2{width, along};
        const Vec2 off = band.horizontal ? Vec2{0, band.min.y == 1 ? inner : -inner}
                                         : Vec2{band.min.x == 1 ? inner : -inner, 0};
        r->SetAnchoredPosition(off);
        auto* image = obj->AddComponent<Image>();
        image->color = colour;
        // The bands reach past the control and may lie over a neighbour, which a tap must still
        // reach.
        image->raycastTarget = false;
    }
}

// The handler a tap at the control's centre would reach is the control itself.
bool TapReaches(Selectable& control) {
    const RectTransform* rect = control.gameObject().rectTransform();
    if (rect == nullptr) {
        return false;
    }
    const Rect r = rect->ScreenRect();
    if (r.width <= 1 || r.height <= 1) {
        return false;  // a closed window, scaled to nothing
    }
    const Vec2 c = r.Center();
    const Engine* e = Engine::Current();
    if (e == nullptr || c.x < 0 || c.y < 0 || c.x > static_cast<float>(e->screenWidth) ||
        c.y > static_cast<float>(e->screenHeight)) {
        return false;  // slid away off the screen
    }
    Graphic* hit = EventSystem::RaycastUI(c);
    // Climbs from the graphic hit to the first enabled click handler, and that one decides. An
    // icon inside a button leads up to the button; a button nested in the control takes the tap
    // itself, so the control does not count.
    for (GameObject* at = hit != nullptr ? &hit->gameObject() : nullptr; at != nullptr;
         at = at->parent()) {
        for (const auto& c : at->Components()) {
            if (dynamic_cast<PointerClickHandler*>(c.get()) != nullptr && c->enabled()) {
                return c.get() == &control;
            }
        }
    }
    return false;
}

// The control must have a RectTransform. Those from Reachable do, as TapReaches turns away any
// without one.
Vec2 CentreOf(const Selectable& control) {
    return control.gameObject().rectTransform()->ScreenRect().Center();
}

}  // namespace

Selectable* FocusNavigator::Focused() const {
    return ring.Get() != nullptr ? focused.Get() : nullptr;
}

std::vector<Selectable*> FocusNavigator::Reachable(Engine& engine) {
    std::vector<Selectable*> out;
    for (const auto& root : engine.Roots()) {
        if (!root->activeInHierarchy() || root->IsBeingDestroyed()) {
            continue;
        }
        for (Selectable* s : root->GetComponentsInChildren<Selectable>(false)) {
            if (s->enabled() && s->interactable && TapReaches(*s)) {
                out.push_back(s);
            }
        }
    }
    // Reading order, rows a little apart counted as one.
    std::stable_sort(out.begin(), out.end(), [](const Selectable* a, const Selectable* b) {
        const Vec2 pa = CentreOf(*a), pb = CentreOf(*b);
        if (std::fabs(pa.y - pb.y) > 8) {
            return pa.y > pb.y;
        }
        return pa.x < pb.x;
    });
    return out;
}

void FocusNavigator::Process(Engine& engine) {
    const InputState& in = engine.Input();
    // A press ends the frame's work here, so a key that goes down in the same frame is ignored.
    if (in.GetMouseButtonDown(0) ||
        (in.touchCount() > 0 && in.GetTouch(0).phase == TouchPhase::Began)) {
        HideRing();
        return;
    }
    // The ring never stays on a control a tap could no longer reach (a window closed over it).
    if (Selectable* f = Focused(); f != nullptr && !(f->interactable && TapReaches(*f))) {
        HideRing();
    }
    static constexpr std::pair<KeyCode, Step> kSteps[] = {
        {KeyCode::Tab, Step::Next},       {KeyCode::BackTab, Step::Previous},
        {KeyCode::UpArrow, Step::Up},     {KeyCode::DownArrow, Step::Down},
        {KeyCode::LeftArrow, Step::Left}, {KeyCode::RightArrow, Step::Right},
    };
    // The table's order settles which key wins when several go down at once, and a step wins over
    // Return and Space.
    for (const auto& [key, step] : kSteps) {
        if (in.GetKeyDown(key)) {
            Move(engine, step);
            return;
        }
    }
    if (in.GetKeyDown(KeyCode::Return) || in.GetKeyDown(KeyCode::Space)) {
        Press(engine);
    }
}

void FocusNavigator::Move(Engine& engine, Step step) {
    const std::vector<Selectable*> controls = Reachable(engine);
    if (controls.empty()) {
        HideRing();
        return;
    }
    Selectable* current = Focused();
    const auto at = std::find(controls.begin(), controls.end(), current);
    if (current == nullptr || at == controls.end()) {
        // The first key only shows where the focus is.
        FocusOn(step == Step::Previous ? controls.back() : controls.front());
        return;
    }
    const size_t i = static_cast<size_t>(at - controls.begin());
    if (step == Step::Next || step == Step::Previous) {
        const size_t n = controls.size();
        // Wraps at both ends. With 4 controls, Next from 3 gives 4 % 4 = 0 and Previous from 0
        // gives 3 % 4 = 3; adding n first keeps the unsigned index from going below zero.
        FocusOn(controls[step == Step::Next ? (i + 1) % n : (i + n - 1) % n]);
        return;
    }
    // The nearest control in the arrow's direction, a sideways step counting double.
    const Vec2 from = CentreOf(*current);
    const Vec2 dir = step == Step::Up     ? Vec2{0, 1}
                     : step == Step::Down ? Vec2{0, -1}
                     : step == Step::Left ? Vec2{-1, 0}
                                          : Vec2{1, 0};
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* c : controls) {
        const Vec2 d = CentreOf(*c) - from;
        // The distance along the arrow; the cross product below gives the distance off its line.
        // Going right from (100, 100), a control at (200, 130) scores 100 + 2 * 30 = 160 and one
        // at (250, 100) scores 150, so the farther but straighter one wins.
        const float ahead = d.x * dir.x + d.y * dir.y;
        if (c == current || ahead <= 1) {
            continue;
        }
        const float aside = std::fabs(d.x * dir.y - d.y * dir.x);
        const float score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = c;
        }
    }
    // With nothing in that direction the focus stays put: arrows do not wrap as Tab does.
    if (best != nullptr) {
        FocusOn(best);
    }
}

void FocusNavigator::Press(Engine& engine) {
    Selectable* current = Focused();
    // Without a visible focus the key only brings up the ring on the first control, so nothing is
    // pressed unseen.
    if (current == nullptr) {
        Move(engine, Step::Next);
        return;
    }
    if (current->interactable && TapReaches(*current)) {
        current->OnPointerClick();
    }
}

void FocusNavigator::FocusOn(Selectable* control) {
    // Takes the old ring away first, so two controls are never focused at once.
    HideRing();
    if (control == nullptr) {
        return;
    }
    focused = Ref<Selectable>(control);
    GameObject* obj = GameObject::CreateUI("FocusRing", &control->gameObject());
    obj->rectTransform()->Stretch();
    // The dark band covers 15 to 21 units out and the light one 10 to 15, so they touch without
    // overlapping.
    AddFrame(*obj, kGap + kLight + kDark, kDark, kDarkColour);
    AddFrame(*obj, kGap + kLight, kLight, kLightColour);
    ring = Ref<GameObject>(obj);
}

void FocusNavigator::HideRing() {
    if (GameObject* obj = ring.Get()) {
        Destroy(obj);
    }
    // Destroy waits for the end of the frame, so the handles are cleared here to make Focused
    // return none at once.
    ring.Reset();
    focused.Reset();
}

}  // namespace engine
