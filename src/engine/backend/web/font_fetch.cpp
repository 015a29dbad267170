// The page's fallback fonts: one file per script (and per language for the CJK faces), cut
// down at build time, fetched from fonts/ beside the page into memory when first needed.
#include <emscripten.h>
#include <sys/stat.h>

#include <map>
#include <memory>
#include <string>

#include "engine/debug.h"
#include "engine/text/font_source.h"

namespace engine::text {
namespace {

constexpr const char* kFolder = "/fetched-fonts/";
// Files the page does not carry (scripts/web-fonts): the CJK faces are drawn bold from the
// regular ones rather than fetch as much again.
constexpr const char* kNotCarried[] = {"NotoSansCJK-Bold.ttc"};

// One fetch's state, shared with the browser's callbacks, which may come after the source
// is gone: they hold only a weak reference.
struct Fetches {
    enum class State { Pending, Arrived, Failed };
    std::map<std::string, State> files;
};

struct Call {
    std::weak_ptr<Fetches> fetches;
    std::string name;
    std::function<void()> arrived;
};

void Done(unsigned, void* arg, const char*) {
    std::unique_ptr<Call> call(static_cast<Call*>(arg));
    if (auto fetches = call->fetches.lock()) {
        fetches->files[call->name] = Fetches::State::Arrived;
        call->arrived();
    }
}

void Failed(unsigned, void* arg, int status) {
    std::unique_ptr<Call> call(static_cast<Call*>(arg));
    Debug::LogWarning("Text:: font " + call->name + " cannot be fetched (" +
                      std::to_string(status) + "); its characters are drawn as boxes");
    if (auto fetches = call->fetches.lock()) {
        fetches->files[call->name] = Fetches::State::Failed;
    }
}

class WebFontSource : public FontSource {
public:
    FetchedFont Fetch(const std::string& file, int faceIndex,
                      std::function<void()> arrived) override {
        for (const char* missing : kNotCarried) {
            if (file == missing) {
                return {};
            }
        }
        // A collection's faces come as files of their own: "Name.ttc" face 2 is "Name.2.otf".
        std::string name = file;
        if (name.size() > 4 && name.ends_with(".ttc")) {
            name = name.substr(0, name.size() - 4) + "." + std::to_string(faceIndex) + ".otf";
        }
        auto [it, added] = fetches->files.try_emplace(name, Fetches::State::Pending);
        if (it->second != Fetches::State::Pending) {
            return {it->second == Fetches::State::Arrived ? kFolder + name : std::string(), false};
        }
        if (added) {
            ::mkdir(kFolder, 0755);
            auto call = std::make_unique<Call>(Call{fetches, name, std::move(arrived)});
            emscripten_async_wget2(("fonts/" + name).c_str(), (kFolder + name).c_str(), "GET", "",
                                   call.release(), Done, Failed, nullptr);
        }
        return {{}, true};
    }

private:
    std::shared_ptr<Fetches> fetches = std::make_shared<Fetches>();
};

}  // namespace

std::unique_ptr<FontSource> PlatformFontSource() {
    return std::make_unique<WebFontSource>();
}

}  // namespace engine::text
