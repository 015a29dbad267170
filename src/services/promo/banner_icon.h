// BannerIcon: the game's icon on the banner, with an optional frame that fades along with it.
// UpdateContent cross-fades: out, swap the sprite, in. An entry without an icon shows only the
// frame (nothing is drawn for the missing picture).
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/ref.h"
#include "engine/sprite.h"

class BannerIcon : public engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr float kFadeSeconds = 0.3f;

    BannerIcon() : engine::Component(false) {}

    // Scene setting: an optional second image (the icon's frame).
    engine::Ref<engine::Image> frame;

    // Finds the image on this object.
    void Initialize();
    void Show();
    // Fades out (at once with `init`), then runs `doneCallback`. Without content: returns at
    // once and never calls back.
    void Hide(bool init, Callback doneCallback);
    void UpdateContent(engine::SpritePtr sprite);

    engine::Image* Content() const { return content.Get(); }

private:
    engine::Ref<engine::Image> content;
};
