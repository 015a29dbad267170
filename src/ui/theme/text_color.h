// TextColor: keeps the UI text label on its own object at the theme's base colour;
// refreshes at once when enabled.
#pragma once

#include "ui/theme/theme_follower.h"

class TextColor : public ThemeFollower {
public:
    explicit TextColor(bool isReverse = false) : isReverse(isReverse) {}
    bool IsReverse() const { return isReverse; }

protected:
    bool Reversed() const override { return isReverse; }
    bool ReadColor(engine::Rgba& out) const override;
    void WriteColor(engine::Rgba color) override;
    void FadeColor(engine::Rgba target, float seconds) override;

private:
    bool isReverse;
};
