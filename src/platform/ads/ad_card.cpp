// AdCard: the card's layout, its countdown and the ways it closes.
#include "platform/ads/ad_card.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/shapes.h"
#include "engine/time.h"
#include "platform/localization/localization.h"

namespace ads {
namespace {

// Builds the object tree of a full-screen ad and runs its countdown. Build wires the parts to one
// AdCard component and calls Refresh once, so the labels are filled from the start. After that
// Update adds the frame time to `elapsed`, and Refresh derives the rest from it: the closable
// flag, the look of the close control and the two labels. The close button, the Back action and
// the headless timer all go through TryClose, which raises CloseRequested only once the card is
// closable. The card never destroys itself; that is left to the listener.
constexpr engine::Rgba kWhite{1, 1, 1, 1};
constexpr float kInactiveAlpha = 0.3f;

// The text key of the card's kind line; any other format shows as an interstitial.
const char* KindKey(AdFormat format) {
    constexpr std::pair<AdFormat, const char*> kKinds[] = {
        {AdFormat::Rewarded, "Ad_KindRewarded"},
        {AdFormat::RewardedInterstitial, "Ad_KindRewardedInterstitial"},
        {AdFormat::AppOpen, "Ad_KindAppOpen"},
    };
    for (const auto& [kind, key] : kKinds) {
        if (kind == format) {
            return key;
        }
    }
    return "Ad_KindInterstitial";
}

// Only picks the wording of the note in Refresh; whether a reward is paid does not depend on it.
bool IsRewarded(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

engine::GameObject* Element(const char* name, engine::GameObject& parent, engine::Vec2 size,
                            engine::Vec2 at) {
    engine::GameObject* obj = engine::GameObject::CreateUI(name, &parent);
    obj->rectTransform()->sizeDelta = size;
    obj->rectTransform()->SetAnchoredPosition(at);
    return obj;
}

// The box is 820 wide and one and a half times the font size tall, so the title at 84 gets a
// height of 126.
engine::Text* Label(const char* name, engine::GameObject& parent, const std::string& text,
                    float fontSize, bool bold, float y, engine::Rgba colour) {
    engine::GameObject* obj = Element(name, parent, {820, fontSize * 1.5f}, {0, y});
    auto* label = obj->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = colour;
    return label;
}

engine::Image* Shape(engine::GameObject& obj, engine::SpritePtr sprite, engine::Rgba colour,
                     bool raycast) {
    auto* image = obj.AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = colour;
    image->raycastTarget = raycast;
    return image;
}

}  // namespace

AdCard* AdCard::Build(const AdCardStyle& style, AdFormat format, double duration, bool headless) {
    engine::Engine* e = engine::Engine::Current();
    // Must stay paired with EndBuild below, so nothing in between may return early; the card's
    // fields and its first Refresh fall inside the pair.
    if (e != nullptr) {
        e->BeginBuild();
    }
    engine::GameObject* root = engine::GameObject::Create(kObjectName, nullptr, true);
    root->rectTransform()->Stretch();
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    engine::DontDestroyOnLoad(root);

    // The backdrop takes every touch, so nothing under the card can be reached.
    engine::GameObject* backdrop = engine::GameObject::CreateUI("AdBackdrop", root);
    backdrop->rectTransform()->FillScreen();
    Shape(*backdrop, nullptr, style.background, true);
    auto* clickArea = backdrop->AddComponent<AdClickArea>();

    engine::GameObject* panel = Element("AdPanel", *root, {900, 1240}, {0, 0});
    // Raycasts are off for the panel, its face and the dial, so a tap on them falls to the
    // backdrop and counts as the ad's click.
    Shape(*panel, engine::MakeRoundedRect("AdPanelRim", 900, 1240, 60, kWhite), style.foreground,
          false);
    // The face is 16 units smaller than the panel each way, which leaves a rim of 8 on every side;
    // the radius shrinks by the same 8, from 60 to 52, so the corners stay parallel.
    engine::GameObject* face = Element("AdFace", *panel, {884, 1224}, {0, 0});
    Shape(*face, engine::MakeRoundedRect("AdPanelFace", 884, 1224, 52, kWhite), style.background,
          false);

    Label("AdTitle", *panel, Localization::Get("Ad_Title"), 84, true, 470, style.foreground);
    Label("AdKind", *panel, Localization::Get(KindKey(format)), 52, false, 360, style.foreground);
    engine::GameObject* dial = Element("AdDial", *panel, {420, 420}, {0, 40});
    Shape(*dial, engine::MakeRing("AdDialRing", 420, 28, kWhite), style.accent, false);
    auto* card = root->AddComponent<AdCard>();
    // Wired here and not where the click area is made, because the card it reports to did not
    // exist yet.
    clickArea->onClick = engine::Bound(card, [](AdCard& c) { c.Clicked.Invoke(); });
    card->countdown = Label("AdCountdown", *dial, "", 180, true, 0, style.foreground);
    card->note = Label("AdNote", *panel, "", 48, false, -330, style.foreground);
    Label("AdFooter", *panel, Localization::Get("Ad_Footer"), 38, false, -520,
          style.foreground.WithAlpha(0.6f));

    // The close control sits in the top-right corner, as ads place it.
    engine::GameObject* close = engine::GameObject::CreateUI(kCloseButtonName, root);
    engine::RectTransform* rt = close->rectTransform();
    rt->SetAnchors({1, 1}, {1, 1});
    rt->sizeDelta = {150, 150};
    rt->SetAnchoredPosition({-120, -120});
    card->closeFace = Shape(*close, engine::MakeCircle("AdCloseCircle", 150, kWhite),
                            style.accent.WithAlpha(kInactiveAlpha), true);
    Label("AdCloseMark", *close, "\xC3\x97", 110, true, 6, style.background);
    auto* button = close->AddComponent<engine::Button>();
    // Refresh turns this on together with the full alpha of the close circle.
    button->interactable = false;
    button->onClick.Add(card, [](AdCard& c) { c.TryClose(); });
    card->closeButton = button;

    card->format = format;
    card->duration = duration;
    card->headless = headless;
    // `shownSeconds` starts at -1, so this first call writes both labels. With a duration of 0 it
    // also makes the card closable at once, so the button, its circle and the labels have to be
    // assigned before it.
    card->Refresh();
    if (e != nullptr) {
        e->EndBuild();
    }
    return card;
}

double AdCard::Remaining() const {
    return elapsed >= duration ? 0.0 : duration - elapsed;
}

bool AdCard::TryClose() {
    if (!closable) {
        return false;
    }
    CloseRequested.Invoke();
    return true;
}

void AdCard::OnEnable() {
    back.Set(engine::back_priority::kFullScreenAd, [this] {
        // The result of TryClose is dropped and true returned either way, so a Back press during
        // the countdown is taken here as well.
        TryClose();
        return true;
    });
}

void AdCard::OnDisable() {
    back.Reset();
}

void AdCard::Update() {
    elapsed += engine::Time::deltaTime();
    Refresh();
    if (!closable) {
        return;
    }
    // With a duration of 5 this fires on the first frame where `elapsed` reaches 6. It asks again
    // on every later frame until the card is gone, so a listener must tolerate repeated requests.
    if (headless && elapsed >= duration + kHeadlessCloseDelay) {
        TryClose();
    }
}

void AdCard::Refresh() {
    // Happens once: `closable` is never cleared again.
    if (!closable && elapsed >= duration) {
        closable = true;
        if (engine::Button* b = closeButton.Get()) {
            b->interactable = true;
        }
        if (engine::Image* f = closeFace.Get()) {
            f->color = f->color->WithAlpha(1);
        }
    }
    // Rounding up keeps the count in step with closing: 4.2 s left shows 5, 0.1 s left still shows
    // 1, and 0 comes only when `elapsed` has reached the duration, the same test that sets
    // `closable`.
    const int seconds = static_cast<int>(std::ceil(Remaining()));
    if (seconds == shownSeconds) {
        return;  // the labels change once a second, not every frame
    }
    shownSeconds = seconds;
    if (engine::Text* t = countdown.Get()) {
        t->text = seconds > 0 ? std::to_string(seconds) : "\xE2\x9C\x93";
    }
    if (engine::Text* t = note.Get()) {
        if (seconds > 0) {
            std::string text = Localization::Get(IsRewarded(format) ? "Ad_RewardIn" : "Ad_CloseIn");
            // A text without the placeholder is shown as it is; only the first placeholder is
            // replaced.
            if (const size_t at = text.find("[0]"); at != std::string::npos) {
                text.replace(at, 3, std::to_string(seconds));
            }
            t->text = std::move(text);
        } else {
            t->text = Localization::Get(IsRewarded(format) ? "Ad_RewardEarned" : "Ad_CloseToGoOn");
        }
    }
}

}  // namespace ads
