// BannerView: loads through the network, drawn on the network's banner canvas at its position,
// its size in density-independent pixels scaled to the screen.
#include "platform/ads/banner_view.h"

#include <algorithm>
#include <array>

#include "engine/canvas.h"
#include "engine/debug.h"
#include "engine/game_area.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/shapes.h"
#include "platform/ads/ad_card.h"
#include "platform/ads/ad_network.h"
#include "platform/localization/localization.h"

namespace ads {
namespace {

// A phone screen is this many density-independent pixels wide.
constexpr float kScreenWidthDp = 360;

// One row of the table that turns a banner position into a point on the screen, where y is 1 at
// the top and 0 at the bottom.
struct Anchor {
    AdPosition position;
    engine::Vec2 at;  // anchor and pivot, fractions of the screen and of the banner
};
// The same point serves as anchor and pivot, so BottomRight, {1, 0}, puts the banner's own bottom
// right corner on the screen's.
constexpr std::array<Anchor, 7> kAnchors{{
    {AdPosition::Top, {0.5f, 1}},
    {AdPosition::Bottom, {0.5f, 0}},
    {AdPosition::TopLeft, {0, 1}},
    {AdPosition::TopRight, {1, 1}},
    {AdPosition::BottomLeft, {0, 0}},
    {AdPosition::BottomRight, {1, 0}},
    {AdPosition::Center, {0.5f, 0.5f}},
}};

// A position missing from the table falls back to the top centre.
engine::Vec2 AnchorOf(AdPosition position) {
    for (const Anchor& a : kAnchors) {
        if (a.position == position) {
            return a.at;
        }
    }
    return {0.5f, 1};
}

}  // namespace

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : unitId(std::move(unitId)), size(size), position(position) {
    // Scheduled work and listeners hold the shared state and reach the view through this pointer,
    // so they can tell when it is gone.
    state->view = this;
}

// Clears the back pointer first: a load answer still pending keeps the state alive and must find
// no view to present.
BannerView::~BannerView() {
    state->view = nullptr;
    // A token of 0 means BuildFace never subscribed, so there is nothing to remove.
    if (AdNetwork* network = AdNetwork::Instance(); network != nullptr && styleToken != 0) {
        network->StyleChanged.Remove(styleToken);
    }
    if (engine::GameObject* f = face.Get()) {
        engine::Destroy(f);
    }
}

// Settles the outcome at once but delivers it after the load latency, in two parts: the first
// function changes the state on the main thread, the second raises the event on the worker.
void BannerView::LoadAd(const AdRequest& /*request*/) {
    if (state->destroyed) {
        return;
    }
    AdNetwork* network = AdNetwork::Instance();
    if (network == nullptr) {
        engine::Debug::LogWarning(
            "Ads:: No ad network in this run; the banner request is dropped.");
        return;
    }
    const NetworkConfig& config = network->Config();
    // An empty unit id fails without asking Decide, and gets its own message below.
    const bool filled = !unitId.empty() && network->Decide(config.fillRate);
    const std::string error = unitId.empty() ? "Invalid ad unit id." : config.failureMessage;
    network->Schedule(
        config.loadLatency,
        [st = state, filled] {
            // An unfilled answer leaves the flags alone, so a banner loaded earlier stays loaded
            // and on screen.
            if (st->destroyed || !filled) {
                return;
            }
            st->loaded = true;
            st->impressionDue = true;
            // Covers Show called before the ad arrived: the wish was recorded in shown and is
            // carried out here.
            if (st->view != nullptr && st->shown) {
                st->view->Present();
            }
        },
        [ev = events, filled, error] {
            if (filled) {
                ev->loaded.Invoke();
            } else {
                ev->loadFailed.Invoke(LoadAdError{{error}});
            }
        });
}

void BannerView::Show() {
    if (state->destroyed) {
        return;
    }
    state->shown = true;
    if (state->loaded) {
        Present();
    }
}

// Clearing shown also keeps a load that lands later from presenting itself. The face is only
// deactivated, ready for the next Show.
void BannerView::Hide() {
    state->shown = false;
    if (engine::GameObject* f = face.Get()) {
        f->SetActive(false);
    }
}

void BannerView::Destroy() {
    Hide();
    // Nothing clears this flag again, so later LoadAd and Show calls return at once.
    state->destroyed = true;
    state->loaded = false;
    if (engine::GameObject* f = face.Get()) {
        engine::Destroy(f);
    }
    face.Reset();
}

bool BannerView::IsVisible() const {
    const engine::GameObject* f = face.Get();
    return state->shown && state->loaded && f != nullptr && f->activeSelf();
}

// Callers make sure the banner is both loaded and shown. The face is built on first use and stays
// empty when there is no network, hence the second check.
void BannerView::Present() {
    if (!face) {
        BuildFace();
    }
    if (engine::GameObject* f = face.Get()) {
        f->SetActive(true);
    }
    // Each filled load owes one impression, paid at its first presentation; hiding and showing the
    // same ad again reports nothing.
    if (state->impressionDue) {
        state->impressionDue = false;
        ReportImpression();
    }
}

void BannerView::ReportImpression() {
    AdNetwork* network = AdNetwork::Instance();
    if (network == nullptr) {
        return;
    }
    const AdValue value{network->Config().paidCurrency, network->Config().paidValue};
    // No main-thread step is needed, so that function is null. The value is captured now, and
    // listeners hear the impression before the payment.
    network->Schedule(0, nullptr, [ev = events, value] {
        ev->impression.Invoke();
        ev->paid.Invoke(value);
    });
}

void BannerView::BuildFace() {
    AdNetwork* network = AdNetwork::Instance();
    if (network == nullptr) {
        return;
    }
    engine::GameObject& layer = network->BannerLayer();
    const engine::Canvas* canvas = layer.GetComponent<engine::Canvas>();
    const engine::Rect area =
        canvas != nullptr ? canvas->CanvasRect() : engine::Rect{0, 0, 1080, 1920};
    // Clear of the screen's edges like every control, so a thumb at the edge does not tap it.
    const float margin = engine::kEdgeMarginShare * std::min(area.width, area.height);
    // Density-independent pixels to canvas units; a banner wider than the screen shrinks to
    // fit, keeping its shape.
    float perDp = area.width / kScreenWidthDp;
    // At least 1, because the width divides below.
    const float w = static_cast<float>(std::max(1, size.width));
    const float h = static_cast<float>(std::max(1, size.height));
    // On a canvas 1080 wide the scale starts at 3 units per dp, making a 320 x 50 banner 960 x 150
    // if the margins leave room. A 728 dp banner is held to at most 1080 / 728, about 1.48.
    perDp = std::min(perDp, (area.width - 2 * margin) / w);

    engine::GameObject* obj = engine::GameObject::CreateUI("AdBanner", &layer);
    engine::RectTransform* rt = obj->rectTransform();
    // In the offset below, 0 moves the banner in by +margin, 1 by -margin, and 0.5 not at all.
    const engine::Vec2 at = AnchorOf(position);
    rt->SetAnchors(at, at);
    rt->pivot = at;
    rt->sizeDelta = {w * perDp, h * perDp};
    // Moved in from each edge it is anchored to.
    rt->SetAnchoredPosition({(1 - 2 * at.x) * margin, (1 - 2 * at.y) * margin});
    back = obj->AddComponent<engine::Image>();
    auto* click = obj->AddComponent<AdClickArea>();
    // Captures the events and state instead of the view, and passes the click to the worker, where
    // the banner's events are raised.
    click->onClick = [ev = events, st = state] {
        if (st->loaded && st->shown) {
            AdNetwork* n = AdNetwork::Instance();
            if (n != nullptr) {
                n->Schedule(0, nullptr, [ev] { ev->clicked.Invoke(); });
            }
        }
    };

    engine::GameObject* badge = engine::GameObject::CreateUI("AdBadge", obj);
    badge->rectTransform()->SetAnchors({0, 1}, {0, 1});
    badge->rectTransform()->pivot = {0, 1};
    // Wide enough for the word in the player's language ("Ad", "Anzeige"): bold 7 dp type runs
    // about 4.5 dp a letter.
    const std::string badgeWord = Localization::Get("Ad_Badge");
    // Counts UTF-8 characters, not bytes, by skipping continuation bytes; an accented letter
    // stored in two bytes counts once.
    const auto letters = static_cast<float>(std::count_if(
        badgeWord.begin(), badgeWord.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
    // "Ad" needs 6 + 9 = 15 dp and gets the minimum of 16; "Anzeige" gets 6 + 31.5 = 37.5.
    badge->rectTransform()->sizeDelta = {std::max(16.0f, 6 + 4.5f * letters) * perDp, 10 * perDp};
    auto* badgeFace = badge->AddComponent<engine::Image>();
    badgeFace->raycastTarget = false;
    badgeBack = badgeFace;
    engine::GameObject* badgeText = engine::GameObject::CreateUI("AdBadgeText", badge);
    badgeText->rectTransform()->Stretch();
    auto* badgeLabel = badgeText->AddComponent<engine::Text>();
    badgeLabel->text = badgeWord;
    badgeLabel->fontSize = 7 * perDp;
    badgeLabel->bold = true;
    badgeCaption = badgeLabel;

    engine::GameObject* label = engine::GameObject::CreateUI("AdBannerText", obj);
    label->rectTransform()->Stretch();
    auto* text = label->AddComponent<engine::Text>();
    text->text = Localization::Get("Ad_Title");
    // A 50 dp banner gets 20 dp type; a 90 dp one would get 36 and is capped at 22.
    text->fontSize = std::min(h * 0.4f, 22.0f) * perDp;
    text->bold = true;
    caption = text;
    face = obj;
    // Must follow the assignments of all four coloured parts, since Recolor skips the ones not
    // set.
    Recolor();
    styleToken = network->StyleChanged.Add([st = state] {
        if (st->view != nullptr) {
            st->view->Recolor();
        }
    });
}

// Used for the first colouring and after each style change. The badge takes the style's background
// colour, so it stands out from the accent behind it.
void BannerView::Recolor() {
    const AdNetwork* network = AdNetwork::Instance();
    if (network == nullptr) {
        return;
    }
    const AdCardStyle style = network->Style();
    if (engine::Image* i = back.Get()) {
        i->color = style.accent;
    }
    if (engine::Image* i = badgeBack.Get()) {
        i->color = style.background;
    }
    if (engine::Text* t = badgeCaption.Get()) {
        t->color = style.foreground;
    }
    if (engine::Text* t = caption.Get()) {
        t->color = style.background;
    }
}

}  // namespace ads
