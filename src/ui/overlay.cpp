// Overlay: colour fades on its base image through the tween library, keyed by the image.
#include "ui/overlay.h"

#include <memory>

#include "engine/event.h"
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

void Overlay::Fade(engine::Rgba to, float seconds, std::function<void(bool latest)> done) {
    engine::Image* image = base.Get();
    const uint64_t generation = ++fadeGeneration;
    const engine::Rgba from = image->color;
    engine::Ref<engine::Image> target(image);
    auto progress = std::make_shared<float>(0.0f);
    // Keyed by the image, so a Kill on the image reaches the fade as for a colour tween.
    const void* key = static_cast<const void*>(static_cast<engine::Component*>(image));
    engine::tween::Float(
        engine::Ref<engine::GameObject>(&image->gameObject()), key,
        [progress] { return *progress; },
        engine::Bound(this,
                      [progress, generation, target, from, to](const Overlay& o, float t) {
                          *progress = t;
                          engine::Image* img = target.Get();
                          if (img && o.fadeGeneration == generation) {
                              img->color = engine::Lerp(from, to, t);
                          }
                      }),
        1.0f, seconds)
        // The fade runs on the overlay's own object, so it never outlives the overlay.
        .OnComplete(engine::Bound(this, [generation, cb = std::move(done)](const Overlay& o) {
            cb(o.fadeGeneration == generation);
        }));
}

bool Overlay::IsVisible() const {
    const engine::Image* image = base.Get();
    return showing || (image != nullptr && image->color->a > 0);
}

void Overlay::Show(bool init, std::function<void()> callback) {
    engine::Image* image = base.Get();
    if (!image) {
        engine::tween::CallOnNextUpdate(gameObject(), std::move(callback));
        return;
    }
    image->raycastTarget = true;
    showing = true;
    const engine::Rgba shown = BaseColor(targetAlpha);
    if (init) {
        image->color = shown;
    }
    Fade(shown, init ? 0.0f : duration, [cb = std::move(callback)](bool) {
        if (cb) {
            cb();
        }
    });
}

void Overlay::Hide(bool init, std::function<void()> callback) {
    engine::Image* image = base.Get();
    if (!image) {
        engine::tween::CallOnNextUpdate(gameObject(), std::move(callback));
        return;
    }
    showing = false;
    if (init) {
        ++fadeGeneration;  // a fade still running no longer colours the image
        image->color = BaseColor(0);
        image->raycastTarget = false;
        engine::tween::CallOnNextUpdate(gameObject(), std::move(callback));
        return;
    }
    engine::Ref<engine::Image> target(image);
    Fade(BaseColor(0), duration, [target, cb = std::move(callback)](bool latest) {
        // A show requested since keeps blocking touches.
        engine::Image* img = target.Get();
        if (img && latest) {
            img->raycastTarget = false;
        }
        if (cb) {
            cb();
        }
    });
}
