/*
 * Forwards elapsed time to the engine's audio system, and answers each URL request by recording
 * it, logging it and reporting success.
 */
#include "engine/backend/null/null_backend.h"

#include "engine/audio.h"
#include "engine/debug.h"
#include "engine/engine.h"

namespace engine {

void NullBackend::SyncAudio(Engine& engine, double deltaSeconds) {
    engine.Audio().Advance(deltaSeconds);
}

bool NullBackend::OpenURL(const std::string& url) {
    urls.push_back(url);
    Debug::Log("Application:: OpenURL " + url);
    return true;
}

}  // namespace engine
