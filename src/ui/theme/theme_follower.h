// ThemeFollower: the shared behaviour of the components that recolour one element to the
// theme's base colour. It joins the theme manager's event while enabled and leaves it when
// disabled; it remembers which manager it joined (weakly), so it never removes its token from
// another manager's event. Only red, green and blue follow the theme; alpha stays the element's.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"

class ThemeManager;

class ThemeFollower : public engine::Component {
public:
    ThemeFollower() : engine::Component(false) {}

protected:
    // Recolours the element: at once with `init`, otherwise with a fade of the manager's
    // UpdateDuration. Nothing happens when the colour is already right or there is no target.
    void UpdateTheme(bool init);
    // The listener on ThemeManager::OnUpdateTheme.
    void OnUpdateTheme() { UpdateTheme(false); }

    // Whether the element takes the foreground (reversed) colour.
    virtual bool Reversed() const = 0;
    // Refreshes at once when enabled (all but the camera do).
    virtual bool RefreshesOnEnable() const { return true; }
    // The element's current colour; false when the element is missing.
    virtual bool ReadColor(engine::Rgba& out) const = 0;
    virtual void WriteColor(engine::Rgba color) = 0;
    // Starts a fade without stopping one already running on the element.
    virtual void FadeColor(engine::Rgba target, float seconds) = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<ThemeManager> joined;
    engine::EventToken token = 0;
};
