// Which of SDL's audio drivers to try. SDL falls back to ALSA when no sound server answers,
// and without a sound card ALSA can only fail, printing a page of errors of its own on the
// way; sndio falls back to ALSA the same way. So without a card only the drivers that need
// none (the sound servers, which may play elsewhere) are tried.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine::sdl {

// True when the kernel's list of sound cards (ALSA's, under /proc) names at least one.
bool ListsSoundCard(const std::filesystem::path& cards);

// The drivers to try, comma-separated in `compiled`'s order (SDL's own): the file and null
// drivers, which SDL keeps for explicit requests, are left out, and without a card so are
// those that need one. Empty when nothing is left to try.
std::string AudioDriversToTry(const std::vector<std::string>& compiled, bool soundCard);

}  // namespace engine::sdl
