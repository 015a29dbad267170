/*
 * Turns the program's arguments into a CommandLine value and supplies the help, usage and version
 * texts. ParseCommandLine walks the arguments once from left to right and stops at the first bad
 * one with a message for the user. CheckPaths is a separate step on the finished value: it looks
 * at the disk and refuses paths of the wrong kind. Nothing here prints or exits; results and
 * messages go back to the caller, and no state is kept between calls.
 */
#include "app/command_line.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/system_info.h"
#include "platform/localization/languages.h"

namespace app {
namespace {

// Accepts plain decimal digits and nothing else. Empty text, a sign, a leading space or a number
// above 4294967295 fails in from_chars, while "12px" fails because the parse stops before the end.
// In that last case out already holds 12, so callers must not use it after a false result.
bool ParseUInt(const std::string& text, uint32_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first "x": "540x960" gives "540" and "960", while "540x960x2" fails because
// "960x2" is not a number. Both outputs are written only on success, so a refused value leaves the
// caller's size as it was.
bool ParseWindow(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    uint32_t uw = 0, uh = 0;
    if (!ParseUInt(text.substr(0, x), uw) || !ParseUInt(text.substr(x + 1), uh)) {
        return false;
    }
    // A window needs some room, and more than 8K a side is a typo.
    if (uw < 64 || uh < 64 || uw > 8192 || uh > 8192) {
        return false;
    }
    w = static_cast<int>(uw);
    h = static_cast<int>(uh);
    return true;
}

// Built from the language table, so a language added there appears in the error message by itself.
// The list in Help is literal text and has to be changed by hand.
std::string LanguageCodes() {
    std::string codes;
    for (const LanguageInfo& language : kLanguages) {
        codes.append(codes.empty() ? "" : " ").append(language.code);
    }
    return codes;
}

}  // namespace

// Ends with a newline, which Help relies on when it adds its own text after it.
const char* Usage() {
    return "usage: quillory [--data-dir DIR] [--content DIR] [--settings FILE] [--seed N]\n"
           "                [--headless] [--script FILE|-] [--screenshot-dir DIR] [--window WxH]\n"
           "                [--safe-area T,R,B,L] [--profile FILE] [--lang CODE]\n"
           "       quillory --help | --version\n";
}

// The limits quoted here repeat those enforced in ParseCommandLine and ParseWindow, such as 64 to
// 8192 for a window side, so a change to one needs the other.
std::string Help() {
    return std::string(Usage()) +
           "\n"
           "Quillory: drag the loose groups of coloured tiles onto the diamond grid so that they\n"
           "link the start, end and waypoint tiles. Without options it opens a window.\n"
           "\n"
           "options:\n"
           "  --data-dir DIR        keep progress and options in DIR\n"
           "                        (default: $XDG_DATA_HOME/quillory, ~/.local/share/quillory)\n"
           "  --content DIR         read levels and texts from DIR, not the installed content\n"
           "  --settings FILE       read the build settings from FILE\n"
           "  --seed N              fix the random numbers (1 to 4294967295) for repeatable runs\n"
           "  --lang CODE           show the game in this language for this run, without\n"
           "                        storing it: en es pt-BR fr de it ru tr ja ko zh-Hans ar hi\n"
           "                        (a region or script is matched too: pt-PT, zh-TW, de-AT)\n"
           "  --window WxH          window size in pixels, each from 64 to 8192 (default 540x960)\n"
           "                        (a window wider than 3:4 shows the game at 3:4 with bands)\n"
           "  --safe-area T,R,B,L   keep the game's controls clear of strips this many pixels\n"
           "                        wide at the top, right, bottom and left, as on a phone\n"
           "                        with a notch (default 0,0,0,0)\n"
           "  --headless            run without a window or sound, for scripts and tests\n"
           "  --script FILE|-       drive the game by the commands in FILE (- reads standard\n"
           "                        input); one JSON answer a line\n"
           "  --screenshot-dir DIR  where the script's shot command writes PNG files\n"
           "  --profile FILE        write each frame's update and draw CPU time, triangles and\n"
           "                        draw calls to FILE; print percentiles at exit\n"
           "  -h, --help            print this help and exit\n"
           "  --version             print the version and exit\n"
           "\n"
           "exit status: 0 after a normal run, 1 when the game cannot start, 2 for a bad\n"
           "command line.\n";
}

std::string VersionText() {
    return "quillory " + engine::SystemInfo::Version() + "\n";
}

// Returns the message for the first bad path, or nothing when all those examined pass. The content
// folder is not examined here.
std::optional<std::string> CheckPaths(const CommandLine& cl) {
    namespace fs = std::filesystem;
    // Passing an error code keeps the file system calls from throwing. A path whose state cannot
    // be read counts as not existing and so passes, like a missing one.
    std::error_code ec;
    // Anything but a regular file (a folder, a FIFO, a device) would hang or read as empty.
    auto regular = [&](const std::optional<std::string>& file,
                       const char* option) -> std::optional<std::string> {
        // A missing file is the reader's to report (settings fall back to the defaults).
        if (file && fs::exists(*file, ec) && !fs::is_regular_file(*file, ec)) {
            return std::string(option) + " " + *file + ": not a regular file";
        }
        return std::nullopt;
    };
    if (auto bad = regular(cl.settingsFile, "--settings")) {
        return bad;
    }
    if (auto bad = regular(cl.profileFile, "--profile")) {
        return bad;
    }
    // "-" stands for standard input, so there is no file to look at.
    if (cl.script && *cl.script != "-") {
        if (auto bad = regular(cl.script, "--script")) {
            return bad;
        }
    }
    // The pairs hold pointers to the optional values, so below one star gives the optional and two
    // give the path. A folder that does not exist yet passes; a file in its place gives, for
    // example, "--data-dir notes.txt: not a folder".
    for (const auto& [folder, option] :
         {std::pair{&cl.screenshotDir, "--screenshot-dir"}, std::pair{&cl.dataDir, "--data-dir"}}) {
        if (*folder && fs::exists(**folder, ec) && !fs::is_directory(**folder, ec)) {
            return std::string(option) + " " + **folder + ": not a folder";
        }
    }
    return std::nullopt;
}

// Expects the arguments without the program name, since the first entry is already treated as an
// option. The error text is set only when nothing is returned. An option given twice keeps its
// last value.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves the loop index past it: for
        // "--seed 7" at index 0, i becomes 1 here and the loop goes on at 2. The value is taken
        // whatever it looks like, so "--script --headless" names a script file called
        // "--headless". The messages can still name the option because a stays bound to the
        // earlier entry.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            // An empty folder or file name would quietly mean the current folder.
            if (out.empty()) {
                error = a + " needs a value, not an empty one";
                return false;
            }
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Returns at once, so arguments after this one are not looked at, even bad ones; a bad
            // one before it has already ended the parse.
            cl.request = CommandLine::Request::Help;
            return cl;
        } else if (a == "--version") {
            cl.request = CommandLine::Request::Version;
            return cl;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--data-dir") {
            if (!value(v))
                return std::nullopt;
            cl.dataDir = v;
        } else if (a == "--content") {
            if (!value(v))
                return std::nullopt;
            cl.contentDir = v;
        } else if (a == "--settings") {
            if (!value(v))
                return std::nullopt;
            cl.settingsFile = v;
        } else if (a == "--script") {
            if (!value(v))
                return std::nullopt;
            cl.script = v;
        } else if (a == "--screenshot-dir") {
            if (!value(v))
                return std::nullopt;
            cl.screenshotDir = v;
        } else if (a == "--profile") {
            if (!value(v))
                return std::nullopt;
            cl.profileFile = v;
        } else if (a == "--seed") {
            if (!value(v))
                return std::nullopt;
            uint32_t seed = 0;
            // 0 would mean "seed from the clock" to the generators, so it cannot fix a run.
            if (!ParseUInt(v, seed) || seed == 0) {
                error = "--seed takes a whole number from 1 to 4294967295";
                return std::nullopt;
            }
            cl.seed = seed;
        } else if (a == "--lang") {
            if (!value(v))
                return std::nullopt;
            // Stores the code of the matching table entry, not the text typed, so later code sees
            // only codes from the table.
            const LanguageInfo* language = MatchLanguage(v);
            if (!language) {
                error = "--lang takes a shipped language: " + LanguageCodes();
                return std::nullopt;
            }
            cl.language = std::string(language->code);
        } else if (a == "--window") {
            if (!value(v))
                return std::nullopt;
            // Writes straight into the result, which is fine because a refused size ends the parse
            // and the result is dropped.
            if (!ParseWindow(v, cl.windowWidth, cl.windowHeight)) {
                error = "--window takes WxH, each from 64 to 8192, such as 540x960";
                return std::nullopt;
            }
        } else if (a == "--safe-area") {
            if (!value(v))
                return std::nullopt;
            const auto insets = engine::ParseSafeInsets(v);
            if (!insets) {
                error =
                    "--safe-area takes T,R,B,L, four whole pixel counts from 0 to 8192, "
                    "such as 88,0,68,0";
                return std::nullopt;
            }
            cl.safeArea = *insets;
        } else {
            // Options are compared as whole arguments, so "--seed=7" ends up here, as does a stray
            // word.
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    return cl;
}

}  // namespace app
