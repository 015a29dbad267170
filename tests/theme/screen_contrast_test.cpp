// Every screen at rest, in both themes, read from what the frame would draw: each visible
// text against the colours under its centre (4.5:1, large text 3:1) and each control a player
// can press against what is under it (3:1). Disabled and faded controls and decorations are
// left out; docs/palette.md lists them.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_registry.h"
#include "app/runner.h"
#include "app/script_driver.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/http.h"
#include "engine/image_decoder.h"
#include "engine/main_thread.h"
#include "engine/player_prefs.h"
#include "engine/render_list.h"
#include "engine/resources.h"
#include "engine/selectable.h"
#include "engine_io/temp_dir.h"
#include "flow/level_manager.h"
#include "flow/main_controller.h"
#include "platform/ads/ad_card.h"
#include "platform/ads/ad_network.h"
#include "scenes/promo_banner.h"
#include "services/promo/banner_controller.h"
#include "support/engine_fixture.h"
#include "support/script_steps.h"
#include "support/test_http_server.h"
#include "theme/color_science.h"
#include "theme/paint_probe.h"
#include "ui/buttons/common_button.h"

namespace {

struct Screen {
    const char* name;
    int level = 1;            // the chapter 1 level the play screen opens
    const char* script = "";  // after the main menu is at rest
    int hints = 5;
    std::optional<ads::AdFormat> ad = std::nullopt;  // a full-screen ad put up after the script
    double adSeconds = 0;                            // how long it has shown
    bool promo = false;  // the menu with a catalogue of other games on a loopback server
    const char* settings = nullptr;  // merged over the shipped settings
};

// Game seconds from start until the menu's title letters have all slid and faded in.
constexpr double kMenuAtRest = 6.5;
constexpr double kAdCounting = 1;    // its countdown runs, the close control waits
constexpr double kAdClosable = 5.5;  // its time is up

const Screen kScreens[] = {
    {"Menu", 1, ""},
    {"MenuOptions", 1, "tapui OptionButton\nwait 0.6"},  // the banner ad has loaded by now
    {"MenuLeave", 1, "key escape\nwait 0.6"},
    {"PlayTutorial", 1, "tapui StartButton_Bridge\nwait 1.5"},
    {"PlayRiver", 6, "tapui StartButton_Bridge\nwait 1.5"},
    {"PlayLevel55", 55, "tapui StartButton_Bridge\nwait 1.5"},
    {"PlayOptions", 1, "tapui StartButton_Bridge\nwait 1.5\ntapui OptionButton\nwait 0.6"},
    {"PlayHint", 1, "tapui StartButton_Bridge\nwait 1.5\ntapui HintButton\nwait 0.6"},
    {"Cleared", 1,
     "tapui StartButton_Bridge\nwait 1.5\ndrag 251.54 737.63 251.54 514.62 6\nwait 4.5"},
    {"LevelSelect", 38, "tapui LevelSelectButton_Bridge\nwait 0.5\nkey home\nwait 0.1"},
    {"PlayLevelSelect", 38, "tapui StartButton_Bridge\nwait 1.5\ntapui LevelInfoText\nwait 0.5"},
    {.name = "MenuPromo", .promo = true},
    {"PlayTileMarks", 55,
     "option tileMarks on\ntapui StartButton_Bridge\nwait 1.5\ntapui HintButton\nwait 0.6\n"
     "tapui MessageWindow_Double/Button1\nwait 0.6"},
    {"PlayLeftHanded", 1, "option leftHanded on\ntapui StartButton_Bridge\nwait 1.5"},
    {"PlayLargeText", 1, "option largeText on\ntapui StartButton_Bridge\nwait 1.5"},
    {"MenuLargeText", 1, "option largeText on\nwait 0.5"},
    {"MenuLeaderboard", 1, "tapui OptionButton\nwait 0.6\ntapui LeaderboardButton\nwait 0.6"},
    {"PlayLeaderboard", 1,
     "tapui StartButton_Bridge\nwait 1.5\ntapui OptionButton\nwait 0.6\ntapui "
     "LeaderboardButton\nwait 0.6"},
    {"PlayNoHints", 11, "tapui StartButton_Bridge\nwait 1.5\ntapui HintButton\nwait 0.6", 0},
    {.name = "PlayAdNotReady",
     .level = 11,
     .script = "tapui StartButton_Bridge\nwait 1.5\ntapui HintButton\nwait 0.6\ntapui "
               "MessageWindow_Double/Button1\nwait 0.6",
     .hints = 0,
     .settings = R"({"Ads": {"Network": {"FillRate": 0}}})"},  // no ad to give
    {.name = "AdInterstitial", .ad = ads::AdFormat::Interstitial, .adSeconds = kAdCounting},
    {.name = "AdInterstitialClosable", .ad = ads::AdFormat::Interstitial, .adSeconds = kAdClosable},
    {.name = "AdRewarded", .ad = ads::AdFormat::Rewarded, .adSeconds = kAdCounting},
    {.name = "AdRewardedClosable", .ad = ads::AdFormat::Rewarded, .adSeconds = kAdClosable},
    {.name = "AdRewardedInterstitial",
     .ad = ads::AdFormat::RewardedInterstitial,
     .adSeconds = kAdCounting},
    {.name = "AdRewardedInterstitialClosable",
     .ad = ads::AdFormat::RewardedInterstitial,
     .adSeconds = kAdClosable},
    {.name = "AdAppOpen", .ad = ads::AdFormat::AppOpen, .adSeconds = kAdCounting},
    {.name = "AdAppOpenClosable", .ad = ads::AdFormat::AppOpen, .adSeconds = kAdClosable},
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.name;
}

// Text this large (canvas units, 1080 wide: three per point of a 360-point phone) needs 3:1.
constexpr float kLargeText = 72;
constexpr float kLargeBoldText = 56;

using paint_probe::Hex;
using paint_probe::Over;

engine::Rect ScreenRectOf(const engine::UIDrawItem& item) {
    const engine::Vec3 lo = item.toScreen.Apply({item.local.x, item.local.y, 0});
    const engine::Vec3 hi =
        item.toScreen.Apply({item.local.x + item.local.width, item.local.y + item.local.height, 0});
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x),
            std::abs(hi.y - lo.y)};
}

// The sprite's units to window pixels, as the renderer stretches it over the element.
engine::Affine SpriteToScreen(const engine::UIDrawItem& item) {
    const engine::Vec2 size = item.sprite->size;
    float kx = item.local.width / size.x, ky = item.local.height / size.y;
    if (item.preserveAspect) {
        kx = ky = std::min(kx, ky);
    }
    const engine::Vec2 centre = item.local.Center();
    return item.toScreen * engine::Affine{kx, 0, 0, ky, centre.x, centre.y, 0};
}

// What `item` paints at the window pixel `point` (colour with its alpha), if anything: a
// rectangle its colour, a shape the topmost of its triangles there, tinted. Decoded pictures
// count as their tint.
std::optional<engine::Rgba> PaintAt(const engine::UIDrawItem& item, engine::Vec2 point) {
    if (item.kind == engine::UIDrawKind::Text || !ScreenRectOf(item).Contains(point) ||
        item.color.a < 0.01f) {
        return std::nullopt;
    }
    if (item.kind == engine::UIDrawKind::Rect || item.sprite == nullptr ||
        item.sprite->texture != nullptr) {
        return item.color;
    }
    const engine::Sprite& s = *item.sprite;
    if (s.size.x <= 0 || s.size.y <= 0) {
        return std::nullopt;
    }
    const engine::Vec3 q = SpriteToScreen(item).Inverse().Apply({point.x, point.y, 0});
    const std::optional<engine::Rgba> v = paint_probe::VertexColourAt(s, {q.x, q.y});
    if (!v) {
        return std::nullopt;
    }
    return engine::Rgba{v->r * item.color.r, v->g * item.color.g, v->b * item.color.b,
                        v->a * item.color.a};
}

// A point inside the largest solid triangle of a shape (its face), else the rectangle's centre.
engine::Vec2 FacePoint(const engine::UIDrawItem& item) {
    if (item.kind != engine::UIDrawKind::Sprite || item.sprite == nullptr ||
        item.sprite->texture != nullptr || item.sprite->size.x <= 0 || item.sprite->size.y <= 0) {
        return ScreenRectOf(item).Center();
    }
    const std::optional<engine::Vec2> centre = paint_probe::LargestSolidCentre(*item.sprite, 0.5f);
    if (!centre) {
        return ScreenRectOf(item).Center();
    }
    const engine::Vec3 p = SpriteToScreen(item).Apply({centre->x, centre->y, 0});
    return {p.x, p.y};
}

// Closed windows stay in the tree scaled to nothing, put-away buttons slide off the screen.
bool Hidden(const engine::UIDrawItem& item, const engine::Engine& engine) {
    const engine::Rect r = ScreenRectOf(item);
    const engine::Rect screen{0, 0, static_cast<float>(engine.screenWidth),
                              static_cast<float>(engine.screenHeight)};
    return r.width < 1 || r.height < 1 || !screen.Contains(r.Center());
}

// A face as large as the screen is the screen itself, not a control on it: the whole card of
// a full-screen ad is its click area.
bool FillsScreen(const engine::UIDrawItem& item, const engine::Engine& engine) {
    const engine::Rect r = ScreenRectOf(item);
    return r.x <= 0.5f && r.y <= 0.5f && r.x + r.width >= engine.screenWidth - 0.5f &&
           r.y + r.height >= engine.screenHeight - 0.5f;
}

std::string PathOf(const engine::GameObject& obj) {
    std::string path = obj.name();
    for (const engine::GameObject* p = obj.parent(); p != nullptr; p = p->parent()) {
        path = p->name() + "/" + path;
    }
    return path;
}

// True when the object sits under a control a player cannot press now.
// A control that is off, or drawn faded because its tap leads nowhere new, is an inactive
// control: it is meant to recede.
bool Inactive(const engine::Selectable& s) {
    const auto* button = dynamic_cast<const CommonButton*>(&s);
    return !s.interactable || (button != nullptr && !button->LooksActive());
}

bool UnderDisabledControl(const engine::GameObject& obj) {
    for (const engine::GameObject* p = &obj; p != nullptr; p = p->parent()) {
        if (const auto* s = p->GetComponent<engine::Selectable>(); s != nullptr && Inactive(*s)) {
            return true;
        }
    }
    return false;
}

class FlatDecoder : public engine::ImageDecoder {
public:
    std::optional<engine::TextureData> Decode(std::span<const uint8_t> /*bytes*/,
                                              engine::TextureLimits /*limits*/,
                                              std::string& /*error*/) const override {
        engine::TextureData out{4, 4, std::vector<uint8_t>(4 * 4 * 4, 0x80), 0};
        out.id = engine::NextSpriteId();
        return out;
    }
};

class ScreenContrastTest : public EngineFixture,
                           public ::testing::WithParamInterface<std::tuple<Screen, bool>> {
protected:
    ScreenContrastTest() {
        engine::PlayerPrefs::Open(data.Path() / "data");
        engine::Resources::SetContentRoot(QUILLORY_CONTENT_DIR);
    }
    ~ScreenContrastTest() override { engine::PlayerPrefs::Close(); }
    void TearDown() override {
        engine::HttpRequest::ShutdownAll();
        engine::MainThread::Clear();
        EngineFixture::TearDown();
    }

    void Open(const Screen& screen, bool dark) {
        engine::PlayerPrefs::SetInt("OPTION_THEME", dark ? 1 : 0);
        engine::PlayerPrefs::SetInt("SAVED_LEVEL_CH1", screen.level - 1);
        engine::PlayerPrefs::SetInt(LevelManager::kHintCountKey, screen.hints);
        nlohmann::json patch =
            screen.settings != nullptr ? nlohmann::json::parse(screen.settings) : nlohmann::json{};
        if (screen.promo) {
            patch[scenes::kCatalogueUrlKey] = ServeCatalogue();
        }
        app::GameOptions options;
        if (!patch.empty()) {
            options.settingsFile = WriteSettings(patch);
        }
        engine.LoadScene(app::RegisterGame(engine, options));
        Run("wait " + std::to_string(kMenuAtRest) + "\n" + screen.script);
        if (screen.promo) {
            ASSERT_NO_FATAL_FAILURE(AwaitPromo());
        }
        if (screen.ad) {
            ads::AdNetwork* network = ads::AdNetwork::Instance();
            ASSERT_NE(network, nullptr);
            ads::AdCard::Build(network->Style(), *screen.ad, network->Config().adDuration, false);
            Run("wait " + std::to_string(screen.adSeconds));
        }
        Run("wait 0.5");
        list.Build(engine);
    }
    void Run(const std::string& script) { ASSERT_TRUE(RunScript(driver, script)); }

    // One other game with an icon (any picture decodes as one flat colour: the icon's own
    // pixels are the other game's); answers with the catalogue's address.
    std::string ServeCatalogue() {
        engine.imageDecoder = std::make_shared<FlatDecoder>();
        // A PNG's signature and the header chunk of a 4 x 4 picture.
        const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x04\x08\x06\0\0\0";
        server.Route("/icon.png", {200, std::string(png, sizeof png - 1), "image/png"});
        const nlohmann::json entry = {{"key", "OTHER"},
                                      {"sku", "OTHER"},
                                      {"title", "Other Game"},
                                      {"image", server.Url("/icon.png")},
                                      {"download", "https://games.example/other"},
                                      {"description", "Another puzzle in one line"}};
        server.Route("/catalogue",
                     {200, nlohmann::json{{"items", {entry}}}.dump(), "application/json"});
        return server.Url("/catalogue");
    }
    std::filesystem::path WriteSettings(const nlohmann::json& patch) {
        nlohmann::json settings = nlohmann::json::parse(
            std::ifstream(std::filesystem::path(QUILLORY_CONTENT_DIR) / "settings.json"));
        settings.merge_patch(patch);
        const std::filesystem::path file = data.Path() / "settings.json";
        std::ofstream(file) << settings.dump();
        return file;
    }
    // Downloads take real time: frames go on, a little apart, until the catalogue and its
    // icon are in (or a deadline that only stops a hang). Headless frames can outrun a busy
    // machine's loopback, and a catalogue that comes after the menu appeared waits for the
    // menu's next appearance: bring the menu's elements in again, as a second visit would.
    void AwaitPromo() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        const auto arrived = [] {
            const auto state = BannerController::AutomationState();
            return !state["entries"].empty() && state["entries"][0]["icon"] == true;
        };
        while (!arrived()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline)
                << BannerController::AutomationState().dump();
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (BannerController::AutomationState()["sliding"] != true) {
            MainController* menu = MainController::Instance();
            ASSERT_NE(menu, nullptr);
            menu->HideElements(true);
            menu->ShowElements();
            Run("wait 0.5");
        }
        ASSERT_EQ(BannerController::AutomationState()["sliding"], true);
        Run("wait 1.5");  // the entry fades in
    }

    // The colour under `point` from the items drawn before `index`, over the background.
    engine::Rgba Behind(size_t index, engine::Vec2 point) const {
        engine::Rgba under = engine::Camera::main()->backgroundColor;
        const auto items = list.UI();
        for (size_t i = 0; i < index; ++i) {
            if (const auto paint = PaintAt(items[i], point)) {
                under = Over(*paint, under);
            }
        }
        return under;
    }
    // True when an item drawn after `index` and outside `own` hides `point` (a window or the
    // dimming behind one): what lies under it is not in use.
    bool Covered(size_t index, engine::Vec2 point, const engine::Rect& own) const {
        const auto items = list.UI();
        for (size_t i = index + 1; i < items.size(); ++i) {
            const engine::Rect r = ScreenRectOf(items[i]);
            const bool inside = r.x >= own.x - 0.5f && r.y >= own.y - 0.5f &&
                                r.x + r.width <= own.x + own.width + 0.5f &&
                                r.y + r.height <= own.y + own.height + 0.5f;
            if (const auto paint = PaintAt(items[i], point); paint && paint->a >= 0.3f && !inside) {
                return true;
            }
        }
        return false;
    }

    // The draw item of `graphic`: same colour, same screen rectangle.
    std::optional<size_t> ItemOf(const engine::Graphic& graphic) const {
        const auto* rt =
            dynamic_cast<const engine::RectTransform*>(&graphic.gameObject().transform());
        if (rt == nullptr) {
            return std::nullopt;
        }
        const engine::Vec2 centre = rt->ScreenRect().Center();
        const auto items = list.UI();
        for (size_t i = 0; i < items.size(); ++i) {
            const engine::Vec2 c = ScreenRectOf(items[i]).Center();
            if (items[i].kind != engine::UIDrawKind::Text && items[i].color.a >= 0.05f &&
                !Hidden(items[i], engine) && std::abs(c.x - centre.x) < 1 &&
                std::abs(c.y - centre.y) < 1 &&
                std::abs(items[i].color.r - graphic.color->r) < 1e-3 &&
                std::abs(items[i].color.g - graphic.color->g) < 1e-3 &&
                std::abs(items[i].color.b - graphic.color->b) < 1e-3) {
                return i;
            }
        }
        return std::nullopt;
    }

    TestHttpServer server;
    TempDir data;
    app::Runner runner{engine, backend, false};
    app::ScriptDriver driver{runner, std::nullopt};
    engine::RenderList list;
};

TEST_P(ScreenContrastTest, TextsAndControlsStandOutFromWhatIsBehindThem) {
    const auto& [screen, dark] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(screen, dark));
    const auto items = list.UI();
    int texts = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::UIDrawItem& item = items[i];
        if (item.kind != engine::UIDrawKind::Text || item.text == nullptr ||
            item.text->text->empty() || item.color.a < 0.05f || Hidden(item, engine) ||
            UnderDisabledControl(item.text->gameObject()) ||
            Covered(i, ScreenRectOf(item).Center(), ScreenRectOf(item))) {
            continue;
        }
        ++texts;
        const engine::Rgba under = Behind(i, ScreenRectOf(item).Center());
        const engine::Rgba ink = Over(item.color, under);
        const bool large = item.text->fontSize >= (item.text->bold ? kLargeBoldText : kLargeText);
        EXPECT_GE(color_science::ContrastRatio(ink, under), large ? 3.0 : 4.5)
            << "text " << PathOf(item.text->gameObject()) << " \"" << item.text->text << "\" "
            << Hex(ink) << " on " << Hex(under);
    }
    EXPECT_GT(texts, 0) << "the screen shows no text: it did not come up";

    std::vector<engine::Selectable*> controls;
    for (const auto& root : engine.Roots()) {
        for (engine::Selectable* s : root->GetComponentsInChildren<engine::Selectable>()) {
            controls.push_back(s);
        }
    }
    for (const engine::Selectable* control : controls) {
        if (Inactive(*control)) {
            continue;
        }
        // The control's own face, or the first visible picture inside it (an icon button).
        const engine::Graphic* face = nullptr;
        for (const engine::Image* img :
             control->gameObject().GetComponentsInChildren<engine::Image>()) {
            if (img->color->a >= 0.05f && ItemOf(*img)) {
                face = img;
                break;
            }
        }
        if (face == nullptr) {
            continue;  // drawn only by its text, checked above
        }
        const size_t index = *ItemOf(*face);
        if (FillsScreen(items[index], engine)) {
            continue;
        }
        const engine::Vec2 at = FacePoint(items[index]);
        if (Covered(index, at, ScreenRectOf(items[index]))) {
            continue;
        }
        const engine::Rgba under = Behind(index, at);
        const auto own = PaintAt(items[index], at);
        if (!own) {
            continue;
        }
        const engine::Rgba paint = Over(*own, under);
        EXPECT_GE(color_science::ContrastRatio(paint, under), 3.0)
            << "control " << PathOf(control->gameObject()) << " face " << PathOf(face->gameObject())
            << " " << Hex(paint) << " on " << Hex(under);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenContrastTest,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Dark" : "Light");
                         });

}  // namespace
