/*
 * Drives the game from a text script: each command line gets one JSON answer line, in order. Run
 * reads the lines, and Execute splits one, finds its handler in the driver's own table or else in
 * the game's, and calls it. AddCommands fills the driver's table and must have run before the
 * first Execute, or only the game's commands are found. Handlers that pass time or send input do
 * it by running frames through the Runner, with the fixed step kFrame except in Live, which
 * follows the real clock. The quit handler signals Execute through the member quitRequested, and
 * Step and Live share windowOpen.
 */
#include "app/script_driver.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <istream>
#include <locale>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/automation.h"
#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/input.h"

namespace app {
namespace {

using json = nlohmann::ordered_json;
using engine::Automation;

// Splits on whitespace, with runs of it counting as one gap. There is no quoting, so an argument
// cannot contain a space; a blank line gives an empty list.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream is(line);
    std::vector<std::string> out;
    std::string w;
    while (is >> w) {
        out.push_back(w);
    }
    return out;
}

// A stream in the classic locale, not from_chars: not every standard library has it for
// floating point yet, and the answer must not depend on the user's locale.
bool ToFloat(const std::string& s, float& out) {
    std::istringstream is(s);
    is.imbue(std::locale::classic());
    is >> std::noskipws >> out;
    // The whole text must be one finite number: "1.5x" leaves the x unread and fails, as does a
    // leading space. fail() has to be asked before peek(), because peek() on a stream already at
    // its end sets the fail bit itself.
    return !is.fail() && is.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

// Accepts only text that is a decimal integer from end to end. Empty text, "+5", " 5", "5x" and
// values too large for a long are all refused.
bool ToInt(const std::string& s, long& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// Screenshot names become file names: keep them to a safe alphabet, never a path.
bool IsSafeName(const std::string& name) {
    // The leading dot is refused to keep out ".." and hidden files; later dots are allowed, since
    // without a slash they cannot form a path.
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
    // The empty test must come first, as front() and back() are undefined on an empty string.
    return !path.empty() && path.front() != '/' && path.back() != '/' &&
           path.find("//") == std::string::npos;
}

// Searches depth first, an object before its children, and returns the first match. An inactive
// object hides its whole subtree. Objects without a rect transform cannot match themselves, but
// their children are still searched.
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
            // The rest of the path is compared from right to left while climbing the parents. For
            // "Menu/Panel/Play" on an object named Play, the prefix is "Menu/Panel": the first
            // round compares "Panel" with the parent, and the second compares "Menu" with the
            // grandparent and sets `end` to 0. Running out of parents is a mismatch, while further
            // ancestors above Menu do not matter.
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

// Ends at the end of the input, after a quit command, or once the game itself has asked to quit.
void ScriptDriver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line)) {
        const auto words = Words(line);
        // Blank lines and lines starting with # get no answer, so a program matching answers to
        // commands must not count them. A # later in a line is an ordinary argument.
        if (words.empty() || words[0][0] == '#') {
            continue;
        }
        bool quit = false;
        const json answer = Execute(line, quit);
        // The indent of -1 keeps the answer on one line, which the protocol relies on. The replace
        // handler substitutes invalid UTF-8, where the default would throw. The flush lets a
        // program on the other end of a pipe read this answer before it sends its next command.
        out << answer.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
        out.flush();
        if (quit || runner.Engine().quitRequested) {
            return;  // the game left by itself: its answer is written
        }
    }
}

// Zero frames is valid and just reports the current frame number.
json ScriptDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Frame stands to the left of && so that it runs even after the window has closed; the
        // right side keeps windowOpen false from then on.
        windowOpen = runner.Frame(kFrame) && windowOpen;
    }
    return {{"ok", true}, {"frame", runner.Engine().frameCount()}};
}

// Runs frames against the wall clock, each with the delta the backend measured for the one before.
// A closed window ends it early.
json ScriptDriver::Live(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    const int64_t first = runner.Engine().frameCount();
    double dt = kFrame;
    // The clock is checked before a frame, not during it, so "live 0" runs none and the last frame
    // may pass the end. The answer therefore reports the measured seconds, not the requested ones.
    while (windowOpen && Clock::now() < end) {
        const auto frameStart = Clock::now();
        windowOpen = runner.Frame(dt) && windowOpen;
        dt = runner.Backend().NextFrameDelta(runner.Engine());
        // A backend without a pacer of its own (headless) returns at once: sleep out the
        // frame here, so that a live second stays a second of a player's run. A paced
        // backend has already slept that long.
        const int fps = runner.Engine().targetFrameRate > 0 ? runner.Engine().targetFrameRate : 60;
        // The deadline counts from the start of the frame, so the work already done is part of it:
        // at 30 frames a second, a frame that took 10 ms sleeps about 23 ms. A deadline already
        // past does not wait.
        std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / fps));
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    return {{"ok", true},
            {"frame", runner.Engine().frameCount()},
            {"frames", runner.Engine().frameCount() - first},
            {"seconds", std::round(wall * 1000.0) / 1000.0}};
}

// Each phase takes a frame of its own, so the game sees a press and its release in different
// frames. On a mobile platform the event is finger 0, otherwise the mouse.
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
        // The position is set before the button changes, so that the press or release lands at
        // `pos`. A Move leaves the button alone, and one held since an earlier press makes it a
        // drag.
        in.MouseMove(pos);
        if (phase == Phase::Press) {
            in.MouseButton(0, true);
        } else if (phase == Phase::Release) {
            in.MouseButton(0, false);
        }
    });
}

// Taps an element by sending pointer input at its centre, not by calling it, so the game handles
// it like any other tap at that point.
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
    // FindUI matches only objects with a rect transform, so there is no null check. The centre is
    // taken once, before the press. `found` must not be used after that, because the frames run
    // game code that may destroy the object.
    const engine::Rect r = found->rectTransform()->ScreenRect();
    const engine::Vec2 c = r.Center();
    Pointer(Phase::Press, c);
    Pointer(Phase::Release, c);
    return {{"ok", true}, {"screen", {c.x, c.y}}, {"frame", runner.Engine().frameCount()}};
}

// Names are compared exactly, case included; the arrows have two spellings each.
json ScriptDriver::Key(const std::string& name) {
    static const std::pair<const char*, engine::KeyCode> kKeys[] = {
        {"up", engine::KeyCode::UpArrow},
        {"down", engine::KeyCode::DownArrow},
        {"left", engine::KeyCode::LeftArrow},
        {"right", engine::KeyCode::RightArrow},
        {"UpArrow", engine::KeyCode::UpArrow},
        {"DownArrow", engine::KeyCode::DownArrow},
        {"LeftArrow", engine::KeyCode::LeftArrow},
        {"RightArrow", engine::KeyCode::RightArrow},
        {"escape", engine::KeyCode::Escape},
        {"space", engine::KeyCode::Space},
        {"return", engine::KeyCode::Return},
        {"pageup", engine::KeyCode::PageUp},
        {"pagedown", engine::KeyCode::PageDown},
        {"home", engine::KeyCode::Home},
        {"end", engine::KeyCode::End},
        {"tab", engine::KeyCode::Tab},
        {"backtab", engine::KeyCode::BackTab},
        {"backspace", engine::KeyCode::Backspace},
        {"ctrl+z", engine::KeyCode::Undo}};
    for (const auto& [n, code] : kKeys) {
        if (name == n) {
            // A structured binding cannot be captured by a lambda before C++20, hence the plain
            // copy.
            const engine::KeyCode k = code;
            runner.Frame(kFrame, [k](engine::InputState& in) { in.Key(k, true); });
            // The release goes straight into the input state without a frame of its own, so a key
            // command advances the game by one frame where a tap takes two.
            runner.Engine().Input().Key(k, false);
            return {{"ok", true}, {"frame", runner.Engine().frameCount()}};
        }
    }
    return Automation::Error("unknown key " + name +
                             " (up, down, left, right, escape, space, return, pageup, pagedown, "
                             "home, end, tab, backtab, backspace, ctrl+z)");
}

// Runs no frame, so the game does not advance between a command and the shot that follows it.
json ScriptDriver::Shot(const std::string& name) {
    if (!screenshotDir) {
        return Automation::Error("shot needs --screenshot-dir");
    }
    if (!IsSafeName(name)) {
        return Automation::Error("shot names use letters, digits, '_', '-' and '.' only");
    }
    std::error_code ec;
    // An existing folder is fine here, and the error code form does not throw on failure.
    std::filesystem::create_directories(*screenshotDir, ec);
    const auto file = *screenshotDir / (name + ".png");
    if (!runner.Backend().Screenshot(runner.Engine(), file)) {
        return Automation::Error("this backend cannot take screenshots");
    }
    return {{"ok", true}, {"file", file.string()}};
}

// Gathers the engine's own fields first and then one key for each registered state provider. It
// runs no frame, so asking for the state does not advance the game.
json ScriptDriver::State() {
    engine::Engine& e = runner.Engine();
    json s = {{"ok", true},
              {"frame", e.frameCount()},
              {"time", std::round(e.time() * 1000.0) / 1000.0},
              {"scene", e.ActiveSceneName()},
              {"screen", {{"width", e.screenWidth}, {"height", e.screenHeight}}},
              // Where the game sits in the window, and the strips it keeps clear of.
              {"gameArea",
               {{"left", e.gameArea.left},
                {"top", e.gameArea.top},
                {"width", e.gameArea.width},
                {"height", e.gameArea.height}}},
              {"safeArea",
               {{"top", e.safeArea.top},
                {"right", e.safeArea.right},
                {"bottom", e.safeArea.bottom},
                {"left", e.safeArea.left}}}};
    // Without a main camera the key is still present, as null.
    if (engine::Camera* cam = engine::Camera::main()) {
        const engine::Vec3 p = cam->transform().position();
        s["camera"] = {{"position", {p.x, p.y}}, {"size", cam->orthographicSize.get()}};
    } else {
        s["camera"] = nullptr;
    }
    for (const auto& [key, provider] : e.AutomationHooks().States()) {
        s[key] = provider();
    }
    // Written after the providers, so a provider named "log" would be overwritten.
    s["log"] = engine::Debug::CapturedTexts();
    return s;
}

// The handlers keep `this`, so the driver must stay at the same address while its commands can be
// called. They copy the local helpers below, which are gone once this function returns.
void ScriptDriver::AddCommands() {
    using Args = std::vector<std::string>;
    // Does not check the length of the list, so callers must test a.size() first, as the handlers
    // below do on the left of ||.
    auto coords = [](const Args& a, size_t at, engine::Vec2& p) {
        return ToFloat(a[at], p.x) && ToFloat(a[at + 1], p.y);
    };
    auto frame = [this] { return json{{"ok", true}, {"frame", runner.Engine().frameCount()}}; };

    commands.AddCommand("frames", [this](const Args& a) {
        long n = 0;
        // The upper limit also guarantees that the count fits the int that Step takes.
        if (a.size() != 1 || !ToInt(a[0], n) || n < 0 || n > 1000000) {
            return Automation::Error("frames takes a count from 0 to 1000000");
        }
        return Step(static_cast<int>(n));
    });
    commands.AddCommand("wait", [this](const Args& a) {
        float secs = 0;
        if (a.size() != 1 || !ToFloat(a[0], secs) || secs < 0 || secs > 10000) {
            return Automation::Error("wait takes seconds from 0 to 10000");
        }
        // Rounds up to whole frames at 60 a second. The small subtraction absorbs float error: 0.1
        // is stored slightly high and gives 6.00000009, which would round up to 7 frames instead
        // of 6. "wait 0" gives 0 frames.
        return Step(static_cast<int>(std::ceil(secs * 60.0 - 1e-6)));
    });
    commands.AddCommand("live", [this](const Args& a) {
        float secs = 0;
        if (a.size() != 1 || !ToFloat(a[0], secs) || secs < 0 || secs > 10000) {
            return Automation::Error("live takes seconds from 0 to 10000");
        }
        return Live(secs);
    });
    const std::pair<const char*, Phase> pointerCommands[] = {
        {"press", Phase::Press}, {"move", Phase::Move}, {"release", Phase::Release}};
    // The phases are also separate commands so that a script can run frames between them, for
    // example press, frames 30, release for a long hold. The name is copied into a string because
    // the error text is built from it with +.
    for (const auto& [name, phase] : pointerCommands) {
        commands.AddCommand(
            name, [this, coords, frame, name = std::string(name), phase = phase](const Args& a) {
                engine::Vec2 p;
                if (a.size() != 2 || !coords(a, 0, p)) {
                    return Automation::Error(name + " takes X Y in screen pixels");
                }
                Pointer(phase, p);
                return frame();
            });
    }
    commands.AddCommand("tap", [this, coords, frame](const Args& a) {
        engine::Vec2 p;
        if (a.size() != 2 || !coords(a, 0, p)) {
            return Automation::Error("tap takes X Y in screen pixels");
        }
        Pointer(Phase::Press, p);
        Pointer(Phase::Release, p);
        return frame();
    });
    commands.AddCommand("drag", [this, coords, frame](const Args& a) {
        engine::Vec2 from, to;
        long steps = 10;
        // The count is tested before any index is read, and a[4] only when there are five
        // arguments; with four, `steps` keeps its 10.
        if ((a.size() != 4 && a.size() != 5) || !coords(a, 0, from) || !coords(a, 2, to) ||
            (a.size() == 5 && (!ToInt(a[4], steps) || steps < 1 || steps > 10000))) {
            return Automation::Error("drag takes X1 Y1 X2 Y2 [FRAMES from 1 to 10000]");
        }
        Pointer(Phase::Press, from);
        for (long i = 1; i <= steps; ++i) {
            // Counting from 1 makes the last move land on the target before the release. "drag 0 0
            // 100 0 4" moves to x 25, 50, 75 and 100, which with the press and the release makes 6
            // frames.
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Pointer(Phase::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        Pointer(Phase::Release, to);
        return frame();
    });
    commands.AddCommand("tapui", [this](const Args& a) {
        if (a.size() != 1 || !IsUIPath(a[0])) {
            return Automation::Error("tapui takes the name (or path) of a UI element");
        }
        return TapUI(a[0]);
    });
    commands.AddCommand("wheel", [this](const Args& a) {
        float notches = 0;
        if (a.size() != 1 || !ToFloat(a[0], notches) || !(notches >= -100 && notches <= 100)) {
            return Automation::Error("wheel takes notches from -100 to 100 (positive: up)");
        }
        runner.Frame(kFrame, [notches](engine::InputState& in) { in.Wheel(notches); });
        return json{{"ok", true}, {"frame", runner.Engine().frameCount()}};
    });
    commands.AddCommand("key", [this](const Args& a) {
        if (a.size() != 1) {
            return Automation::Error("key takes a key name");
        }
        return Key(a[0]);
    });
    commands.AddCommand("state", [this](const Args& a) {
        if (!a.empty()) {
            return Automation::Error("state takes no arguments");
        }
        return State();
    });
    commands.AddCommand("shot", [this](const Args& a) {
        if (a.size() != 1) {
            return Automation::Error("shot takes a name");
        }
        return Shot(a[0]);
    });
    commands.AddCommand("quit", [this](const Args& a) {
        if (!a.empty()) {
            return Automation::Error("quit takes no arguments");
        }
        // A handler can return only JSON, so the wish to quit travels through this member, which
        // Execute reads after the call.
        quitRequested = true;
        return json{{"ok", true}};
    });
}

// `quit` is written only when a handler has run; on the error returns the caller's value stands,
// which Run sets to false.
json ScriptDriver::Execute(const std::string& line, bool& quit) {
    const auto w = Words(line);
    if (w.empty()) {
        return Automation::Error("empty command");
    }
    const std::string& cmd = w[0];
    // The driver's own commands first, then the ones the game adds, through one kind of table.
    const Automation::CommandHandler* handler = commands.FindCommand(cmd);
    // The driver's table wins, so a game command with the same name as one of its own is never
    // reached from a script.
    if (handler == nullptr) {
        handler = runner.Engine().AutomationHooks().FindCommand(cmd);
    }
    if (handler == nullptr) {
        return Automation::Error("unknown command: " + cmd);
    }
    // Quitting reads nothing, and must not wait for work it is about to drop.
    if (cmd != "quit") {
        // Runs the settle hooks, such as the pending audio clips from RegisterGame, before the
        // handler acts or reads state.
        runner.Engine().AutomationHooks().Settle();
    }
    // Cleared before each call, so that it tells about this command alone.
    quitRequested = false;
    json answer = (*handler)(std::vector<std::string>(w.begin() + 1, w.end()));
    // An answer without "ok" counts as success, and one that has it is kept as it is. Handlers
    // must return an object or null, since setting a key on any other JSON value throws.
    if (!answer.contains("ok")) {
        answer["ok"] = true;
    }
    quit = quitRequested;
    return answer;
}

}  // namespace app
