// ImageColor: keeps the UI image on its own object at the theme's base colour; refreshes at
// once when enabled, so an image that was inactive during a change shows the current theme.
#pragma once

#include "ui/theme/theme_follower.h"

class ImageColor : public ThemeFollower {
public:
    explicit ImageColor(bool isReverse = false) : isReverse(isReverse) {}
    bool IsReverse() const { return isReverse; }

    using ThemeFollower::UpdateTheme;

protected:
    bool Reversed() const override { return isReverse; }
    bool ReadColor(engine::Rgba& out) const override;
    void WriteColor(engine::Rgba color) override;
    void FadeColor(engine::Rgba target, float seconds) override;

private:
    bool isReverse;
};
