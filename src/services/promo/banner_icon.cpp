// BannerIcon: alpha fades of the icon and its frame.
#include "services/promo/banner_icon.h"

#include <utility>

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"

namespace {

// Fades the icon image and its optional frame with alpha tweens, killing an image's running tween
// first so two fades never pull on the same alpha. A content change chains Hide, the sprite swap
// and Show through the fade's completion, so it needs the image that Initialize looks up.
void FadeTo(engine::Image* image, float alpha, float seconds) {
    if (image) {
        engine::tween::Kill(*image);
        engine::tween::Fade(*image, alpha, seconds);
    }
}

}  // namespace

void BannerIcon::Initialize() {
    content = GetComponent<engine::Image>();
}

void BannerIcon::Show() {
    FadeTo(content.Get(), 1, kFadeSeconds);
    FadeTo(frame.Get(), 1, kFadeSeconds);
}

void BannerIcon::Hide(bool init, Callback doneCallback) {
    engine::Image* image = content.Get();
    if (!image) {
        return;
    }
    const float seconds = init ? 0.0f : kFadeSeconds;
    engine::tween::Kill(*image);
    engine::tween::Tween fade = engine::tween::Fade(*image, 0, seconds);
    if (doneCallback) {
        fade.OnComplete(std::move(doneCallback));
    }
    // The frame fades over the same time but carries no callback, so completion follows the icon
    // image alone.
    FadeTo(frame.Get(), 0, seconds);
}

void BannerIcon::UpdateContent(engine::SpritePtr sprite) {
    Hide(false, engine::Bound(this, [sprite = std::move(sprite)](BannerIcon& icon) {
             if (engine::Image* image = icon.content.Get()) {
                 image->sprite = sprite;
                 // A missing icon draws nothing rather than a plain rectangle.
                 image->SetEnabled(sprite != nullptr);
             }
             icon.Show();
         }));
}
