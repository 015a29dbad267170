// Overlay: colour fades on its base image through the tween library.
#include "ui/overlay.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "ui/theme/theme_manager.h"

namespace {
// The light base colour, for a fade while no theme manager exists.
constexpr engine::Rgba kFallbackBase{0.96f, 0.95f, 0.92f, 1};
}  // namespace

void Overlay::Initialize() {
    if (!base) {
        base = GetComponent<engine::Image>();
    }
}

engine::Rgba Overlay::BaseColor(float alpha) const {
    const ThemeManager* theme = ThemeManager::Instance();
    engine::Rgba c = theme ? theme->GetDefaultColor(false) : kFallbackBase;
    c.a = alpha;
    return c;
}

void Overlay::Show(bool init, std::function<void()> callback) {
    engine::Image* image = base.Get();
    if (!image) {
        return;
    }
    // A running fade is left to finish: its caller still gets its callback.
    image->raycastTarget = true;
    showing = true;
    if (init) {
        // The end state at once; the zero-length tween only times the callback.
        image->color = BaseColor(targetAlpha);
    }
    engine::tween::Color(*image, BaseColor(targetAlpha), init ? 0.0f : duration)
        .OnComplete([cb = std::move(callback)] {
            if (cb) {
                cb();
            }
        });
}

void Overlay::Hide(bool init, std::function<void()> callback) {
    engine::Image* image = base.Get();
    if (!image) {
        return;
    }
    showing = false;
    if (init) {
        image->color = BaseColor(0);
        image->raycastTarget = false;
        return;
    }
    engine::Ref<engine::Image> target(image);
    engine::tween::Color(*image, BaseColor(0), duration)
        .OnComplete([target, cb = std::move(callback)] {
            if (engine::Image* img = target.Get()) {
                img->raycastTarget = false;
            }
            if (cb) {
                cb();
            }
        });
}
