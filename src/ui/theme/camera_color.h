// CameraColor: keeps the main camera's background at the theme's base colour. Unlike the
// other theme components it does not refresh when enabled, so a change it missed while
// disabled shows only at the next change.
#pragma once

#include "ui/theme/theme_follower.h"

class CameraColor : public ThemeFollower {
public:
    explicit CameraColor(bool isReverse = false) : isReverse(isReverse) {}
    bool IsReverse() const { return isReverse; }

protected:
    bool Reversed() const override { return isReverse; }
    bool RefreshesOnEnable() const override { return false; }
    bool ReadColor(engine::Rgba& out) const override;
    void WriteColor(engine::Rgba color) override;
    void FadeColor(engine::Rgba target, float seconds) override;

private:
    bool isReverse;
};
