#include "app/script_driver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "engine/automation.h"
#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/input.h"

namespace app {
namespace {

using json = nlohmann::ordered_json;
using engine::Automation;

std::vector<std::string> Words(const std::string& line) {
    std::istringstream is(line);
    std::vector<std::string> out;
    std::string w;
    while (is >> w) {
        out.push_back(w);
    }
    return out;
}

bool ToFloat(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

bool ToInt(const std::string& s, long& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// Screenshot names become file names: keep them to a safe alphabet, never a path.
bool IsSafeName(const std::string& name) {
    if (name.empty() || name.size() > 100 || name[0] == '.') {
        return false;
    }
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

// A UI name, or a path of names "A/B/C": no empty part, so "/X" or "A//B" is refused rather
// than matching more than it says.
bool IsUIPath(const std::string& path) {
    return !path.empty() && path.front() != '/' && path.back() != '/' &&
           path.find("//") == std::string::npos;
}

const engine::GameObject* FindUI(const engine::GameObject& obj, const std::string& name) {
    if (!obj.activeInHierarchy()) {
        return nullptr;
    }
    if (obj.rectTransform()) {
        // A plain name matches the object's name; a path "A/B" matches the tail of the chain.
        const size_t slash = name.rfind('/');
        if (slash == std::string::npos) {
            if (obj.name() == name) {
                return &obj;
            }
        } else if (obj.name() == name.substr(slash + 1)) {
            const std::string prefix = name.substr(0, slash);
            const engine::GameObject* p = obj.parent();
            size_t end = prefix.size();
            bool match = true;
            while (end > 0) {
                const size_t start = prefix.rfind('/', end - 1);
                const size_t from = start == std::string::npos ? 0 : start + 1;
                if (!p || p->name() != prefix.substr(from, end - from)) {
                    match = false;
                    break;
                }
                p = p->parent();
                end = start == std::string::npos ? 0 : start;
            }
            if (match) {
                return &obj;
            }
        }
    }
    for (const auto& child : obj.children()) {
        if (const auto* found = FindUI(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void ScriptDriver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line)) {
        const auto words = Words(line);
        if (words.empty() || words[0][0] == '#') {
            continue;
        }
        bool quit = false;
        const json answer = Execute(line, quit);
        out << answer.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
        out.flush();
        if (quit) {
            return;
        }
    }
}

json ScriptDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        windowOpen = runner.Frame(kFrame) && windowOpen;
    }
    return {{"ok", true}, {"frame", runner.Engine().frameCount()}};
}

void ScriptDriver::Pointer(Phase phase, engine::Vec2 pos) {
    const bool touch = runner.Engine().isMobilePlatform;
    runner.Frame(kFrame, [&](engine::InputState& in) {
        if (touch) {
            const engine::TouchPhase p = phase == Phase::Press  ? engine::TouchPhase::Began
                                         : phase == Phase::Move ? engine::TouchPhase::Moved
                                                                : engine::TouchPhase::Ended;
            in.TouchEvent(0, pos, p);
            return;
        }
        in.MouseMove(pos);
        if (phase == Phase::Press) {
            in.MouseButton(0, true);
        } else if (phase == Phase::Release) {
            in.MouseButton(0, false);
        }
    });
}

json ScriptDriver::TapUI(const std::string& name) {
    const engine::GameObject* found = nullptr;
    for (const auto& root : runner.Engine().Roots()) {
        if ((found = FindUI(*root, name))) {
            break;
        }
    }
    if (!found) {
        return Automation::Error("no active UI element named " + name);
    }
    const engine::Rect r = found->rectTransform()->ScreenRect();
    const engine::Vec2 c = r.Center();
    Pointer(Phase::Press, c);
    Pointer(Phase::Release, c);
    return {{"ok", true}, {"screen", {c.x, c.y}}, {"frame", runner.Engine().frameCount()}};
}

json ScriptDriver::Key(const std::string& name) {
    static const std::pair<const char*, engine::KeyCode> kKeys[] = {
        {"up", engine::KeyCode::UpArrow},          {"down", engine::KeyCode::DownArrow},
        {"left", engine::KeyCode::LeftArrow},      {"right", engine::KeyCode::RightArrow},
        {"UpArrow", engine::KeyCode::UpArrow},     {"DownArrow", engine::KeyCode::DownArrow},
        {"LeftArrow", engine::KeyCode::LeftArrow}, {"RightArrow", engine::KeyCode::RightArrow},
        {"escape", engine::KeyCode::Escape},       {"space", engine::KeyCode::Space},
        {"return", engine::KeyCode::Return}};
    for (const auto& [n, code] : kKeys) {
        if (name == n) {
            const engine::KeyCode k = code;
            runner.Frame(kFrame, [k](engine::InputState& in) { in.Key(k, true); });
            runner.Engine().Input().Key(k, false);
            return {{"ok", true}, {"frame", runner.Engine().frameCount()}};
        }
    }
    return Automation::Error("unknown key " + name +
                             " (up, down, left, right, escape, space, return)");
}

json ScriptDriver::Shot(const std::string& name) {
    if (!screenshotDir) {
        return Automation::Error("shot needs --screenshot-dir");
    }
    if (!IsSafeName(name)) {
        return Automation::Error("shot names use letters, digits, '_', '-' and '.' only");
    }
    std::error_code ec;
    std::filesystem::create_directories(*screenshotDir, ec);
    const auto file = *screenshotDir / (name + ".png");
    if (!runner.Backend().Screenshot(runner.Engine(), file)) {
        return Automation::Error("this backend cannot take screenshots");
    }
    return {{"ok", true}, {"file", file.string()}};
}

json ScriptDriver::State() {
    engine::Engine& e = runner.Engine();
    json s = {{"ok", true},
              {"frame", e.frameCount()},
              {"time", std::round(e.time() * 1000.0) / 1000.0},
              {"scene", e.ActiveSceneName()},
              {"screen", {{"width", e.screenWidth}, {"height", e.screenHeight}}}};
    if (engine::Camera* cam = engine::Camera::main()) {
        const engine::Vec3 p = cam->transform().position();
        s["camera"] = {{"position", {p.x, p.y}}, {"size", cam->orthographicSize}};
    } else {
        s["camera"] = nullptr;
    }
    for (const auto& [key, provider] : e.AutomationHooks().States()) {
        s[key] = provider();
    }
    s["log"] = engine::Debug::CapturedTexts();
    return s;
}

json ScriptDriver::Execute(const std::string& line, bool& quit) {
    const auto w = Words(line);
    if (w.empty()) {
        return Automation::Error("empty command");
    }
    const std::string& cmd = w[0];
    auto argc = [&](size_t n) { return w.size() == n + 1; };
    auto coords = [&](size_t at, engine::Vec2& p) {
        return ToFloat(w[at], p.x) && ToFloat(w[at + 1], p.y);
    };
    if (cmd == "frames") {
        long n = 0;
        if (!argc(1) || !ToInt(w[1], n) || n < 0 || n > 1000000) {
            return Automation::Error("frames takes a count from 0 to 1000000");
        }
        return Step(static_cast<int>(n));
    }
    if (cmd == "wait") {
        float secs = 0;
        if (!argc(1) || !ToFloat(w[1], secs) || secs < 0 || secs > 10000) {
            return Automation::Error("wait takes seconds from 0 to 10000");
        }
        return Step(static_cast<int>(std::ceil(secs * 60.0 - 1e-6)));
    }
    if (cmd == "press" || cmd == "move" || cmd == "release") {
        engine::Vec2 p;
        if (!argc(2) || !coords(1, p)) {
            return Automation::Error(cmd + " takes X Y in screen pixels");
        }
        Pointer(cmd == "press" ? Phase::Press : cmd == "move" ? Phase::Move : Phase::Release, p);
        return {{"ok", true}, {"frame", runner.Engine().frameCount()}};
    }
    if (cmd == "tap") {
        engine::Vec2 p;
        if (!argc(2) || !coords(1, p)) {
            return Automation::Error("tap takes X Y in screen pixels");
        }
        Pointer(Phase::Press, p);
        Pointer(Phase::Release, p);
        return {{"ok", true}, {"frame", runner.Engine().frameCount()}};
    }
    if (cmd == "drag") {
        engine::Vec2 a, b;
        long steps = 10;
        if ((w.size() != 5 && w.size() != 6) || !coords(1, a) || !coords(3, b) ||
            (w.size() == 6 && (!ToInt(w[5], steps) || steps < 1 || steps > 10000))) {
            return Automation::Error("drag takes X1 Y1 X2 Y2 [FRAMES from 1 to 10000]");
        }
        Pointer(Phase::Press, a);
        for (long i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Pointer(Phase::Move, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
        Pointer(Phase::Release, b);
        return {{"ok", true}, {"frame", runner.Engine().frameCount()}};
    }
    if (cmd == "tapui") {
        if (!argc(1) || !IsUIPath(w[1])) {
            return Automation::Error("tapui takes the name (or path) of a UI element");
        }
        return TapUI(w[1]);
    }
    if (cmd == "key") {
        if (!argc(1)) {
            return Automation::Error("key takes a key name");
        }
        return Key(w[1]);
    }
    if (cmd == "state") {
        if (!argc(0)) {
            return Automation::Error("state takes no arguments");
        }
        return State();
    }
    if (cmd == "shot") {
        if (!argc(1)) {
            return Automation::Error("shot takes a name");
        }
        return Shot(w[1]);
    }
    if (cmd == "quit") {
        if (!argc(0)) {
            return Automation::Error("quit takes no arguments");
        }
        quit = true;
        return {{"ok", true}};
    }
    if (const auto* handler = runner.Engine().AutomationHooks().FindCommand(cmd)) {
        json answer = (*handler)(std::vector<std::string>(w.begin() + 1, w.end()));
        if (!answer.contains("ok")) {
            answer["ok"] = true;
        }
        return answer;
    }
    return Automation::Error("unknown command: " + cmd);
}

}  // namespace app
