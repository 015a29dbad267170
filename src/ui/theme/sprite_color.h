// SpriteColor: keeps the sprite renderer on its own object at the theme's base colour;
// refreshes at once when enabled.
#pragma once

#include "ui/theme/theme_follower.h"

class SpriteColor : public ThemeFollower {
public:
    SpriteColor() = default;
    explicit SpriteColor(bool isReverse) : IsReverse(isReverse) {}

    bool IsReverse = false;

protected:
    bool Reversed() const override { return IsReverse; }
    bool ReadColor(engine::Rgba& out) const override;
    void WriteColor(engine::Rgba color) override;
    void FadeColor(engine::Rgba target, float seconds) override;
};
