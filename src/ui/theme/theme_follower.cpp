// ThemeFollower: lifecycle and the one colour rule shared by the four theme components.
#include "ui/theme/theme_follower.h"

#include "engine/event.h"
#include "ui/theme/theme_manager.h"

void ThemeFollower::UpdateTheme(bool init) {
    ThemeManager* manager = ThemeManager::Instance();
    engine::Rgba current;
    if (!manager || !ReadColor(current)) {
        return;
    }
    const engine::Rgba target = manager->GetDefaultColor(Reversed()).WithAlpha(current.a);
    if (current.r == target.r && current.g == target.g && current.b == target.b) {
        return;
    }
    if (init) {
        WriteColor(target);
    } else {
        FadeColor(target, manager->UpdateDuration);
    }
}

void ThemeFollower::Awake() {
    UpdateTheme(true);
}

void ThemeFollower::OnEnable() {
    if (ThemeManager* manager = ThemeManager::Instance()) {
        // Tied to this object: a raise after it is gone is a no-op.
        token = manager->OnUpdateTheme.Add(
            this, [](ThemeFollower& follower) { follower.OnUpdateTheme(); });
        joined = manager;
    }
    if (RefreshesOnEnable()) {
        UpdateTheme(true);
    }
}

void ThemeFollower::OnDisable() {
    if (ThemeManager* manager = joined.Get()) {
        manager->OnUpdateTheme.Remove(token);
    }
    joined.Reset();
    token = 0;
}
