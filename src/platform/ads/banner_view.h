// BannerView: a banner of the SDK stand-in, made from unit id, size and position. LoadAd asks
// the network for an ad; Show and Hide put the loaded banner on screen and take it off; a
// banner shows nothing until it has loaded. Its events are raised on the SDK's worker thread.
// Made, used and destroyed on the main thread.
#pragma once

#include <memory>
#include <string>

#include "engine/event.h"
#include "engine/ref.h"
#include "platform/ads/ad_types.h"
#include "platform/ads/sdk_event.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ads {

class BannerView {
    // The events live apart from the view, so the worker can raise them after the view went.
    struct Events {
        SdkEvent<> loaded;
        SdkEvent<LoadAdError> loadFailed;
        SdkEvent<> opened;
        SdkEvent<> closed;
        SdkEvent<AdValue> paid;
        SdkEvent<> impression;
        SdkEvent<> clicked;
    };

public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Takes the banner off screen for good; it loads and shows nothing more.
    void Destroy();

    const std::string& UnitId() const { return unitId; }
    AdSize GetAdSize() const { return size; }
    AdPosition Position() const { return position; }
    bool IsLoaded() const { return state->loaded; }
    // On screen: shown and loaded.
    bool IsVisible() const;

private:
    std::shared_ptr<Events> events = std::make_shared<Events>();

public:
    SdkEvent<>& OnBannerAdLoaded = events->loaded;
    SdkEvent<LoadAdError>& OnBannerAdLoadFailed = events->loadFailed;
    SdkEvent<>& OnAdFullScreenContentOpened = events->opened;
    SdkEvent<>& OnAdFullScreenContentClosed = events->closed;
    SdkEvent<AdValue>& OnAdPaid = events->paid;
    SdkEvent<>& OnAdImpressionRecorded = events->impression;
    SdkEvent<>& OnAdClicked = events->clicked;

private:
    // What the network's answers change, on the main thread.
    struct State {
        bool loaded = false;
        bool shown = false;
        bool destroyed = false;
        bool impressionDue = false;
        BannerView* view = nullptr;  // cleared when the view goes
    };
    void Present();
    void BuildFace();
    void Recolor();
    void ReportImpression();

    std::string unitId;
    AdSize size;
    AdPosition position;
    std::shared_ptr<State> state = std::make_shared<State>();
    engine::Ref<engine::GameObject> face;
    engine::Ref<engine::Image> back;
    engine::Ref<engine::Image> badgeBack;
    engine::Ref<engine::Text> badgeCaption;
    engine::Ref<engine::Text> caption;
    engine::EventToken styleToken = 0;
};

}  // namespace ads
