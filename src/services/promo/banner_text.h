// BannerText: a label of the banner (the game's title or its one-line description), shown as
// the catalogue gives it. UpdateContent cross-fades: out, swap the text, in.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/ref.h"

class BannerText : public engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr float kFadeSeconds = 0.3f;

    BannerText() : engine::Component(false) {}

    // Finds the text on this object.
    void Initialize();
    void Show();
    // Fades out (at once with `init`), then runs `doneCallback`. Without content: returns at
    // once and never calls back.
    void Hide(bool init, Callback doneCallback);
    void UpdateContent(std::string text);

    engine::Text* Content() const { return content.Get(); }

private:
    engine::Ref<engine::Text> content;
};

class BannerTitle : public BannerText {};
class BannerDescription : public BannerText {};
