// AdCard: what a full-screen ad of the SDK stand-in puts on screen. It covers the whole
// screen above every canvas of the game and takes every touch, shows "Advertisement", the
// kind of ad and a countdown, and has a close control ("AdCloseButton") that becomes active
// when the ad's time is up. Back/Escape does nothing until then and afterwards closes the ad.
// With nobody at the screen (a headless run) the ad closes itself a second after that.
// A tap anywhere else on the card counts as the ad's click. The card only raises the click
// and the close; whoever showed it decides what they do.
#pragma once

#include <functional>

#include "engine/back_action.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/selectable.h"
#include "platform/ads/ad_card_style.h"
#include "platform/ads/ad_types.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

namespace ads {

class AdCard : public engine::Component {
public:
    static constexpr const char* kObjectName = "AdvertisementCard";
    static constexpr const char* kCloseButtonName = "AdCloseButton";
    // Above every canvas of the game.
    static constexpr int kSortingOrder = 1200;
    // How long a headless run leaves a closable ad on screen.
    static constexpr double kHeadlessCloseDelay = 1.0;

    AdCard() : engine::Component(true) {}

    // Builds the card on its own canvas, kept across scene loads, in `style`'s colours.
    static AdCard* Build(const AdCardStyle& style, AdFormat format, double duration, bool headless);

    // A tap on the ad, outside its close control.
    engine::Event<> Clicked;
    // The player (or a headless run) closes the ad: raised only once its time is up.
    engine::Event<> CloseRequested;

    AdFormat Format() const { return format; }
    double Remaining() const;
    bool Closable() const { return closable; }
    engine::Button* CloseButton() const { return closeButton.Get(); }
    // Asks to close the ad when its close control is active; false otherwise.
    bool TryClose();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();

    // Over everything while it shows: Back does nothing until the ad can close, then closes it.
    engine::BackRegistration back;

    AdFormat format = AdFormat::Interstitial;
    double duration = 0;
    double elapsed = 0;
    bool headless = false;
    bool closable = false;
    int shownSeconds = -1;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Text> note;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> closeFace;
};

// The face of an ad: a tap on it is the ad's click.
class AdClickArea : public engine::Selectable {
public:
    std::function<void()> onClick;
    void OnPointerClick() override {
        if (onClick) {
            onClick();
        }
    }
};

}  // namespace ads
