#include "engine/backend/sdl/audio_drivers.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace engine::sdl {

namespace {

// SDL's drivers that only play on a local card.
constexpr const char* kNeedCard[] = {"alsa", "sndio"};
// SDL's drivers that never reach a speaker: a file and nothing.
constexpr const char* kNoSpeaker[] = {"disk", "dummy"};

bool Listed(const auto& names, const std::string& driver) {
    return std::any_of(std::begin(names), std::end(names),
                       [&driver](const char* name) { return driver == name; });
}

}  // namespace

bool ListsSoundCard(const std::filesystem::path& cards) {
    // Each card's entry starts with its number (" 0 [PCH            ]: HDA-Intel ..."); with
    // none the file says "--- no soundcards ---", and without ALSA it is not there at all.
    std::ifstream in(cards);
    std::string line;
    while (std::getline(in, line)) {
        const size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && std::isdigit(static_cast<unsigned char>(line[first]))) {
            return true;
        }
    }
    return false;
}

std::string AudioDriversToTry(const std::vector<std::string>& compiled, bool soundCard) {
    std::string list;
    for (const std::string& driver : compiled) {
        if (Listed(kNoSpeaker, driver) || (!soundCard && Listed(kNeedCard, driver))) {
            continue;
        }
        list += (list.empty() ? "" : ",") + driver;
    }
    return list;
}

}  // namespace engine::sdl
