#include "engine/time.h"

#include "engine/backend.h"
#include "engine/debug.h"
#include "engine/engine.h"

namespace engine {
float Time::deltaTime() {
    Engine* e = Engine::Current();
    return e ? e->deltaTime() : 0.0f;
}
float Time::time() {
    Engine* e = Engine::Current();
    return e ? static_cast<float>(e->time()) : 0.0f;
}
double Time::timeAsDouble() {
    Engine* e = Engine::Current();
    return e ? e->time() : 0.0;
}
int64_t Time::frameCount() {
    Engine* e = Engine::Current();
    return e ? e->frameCount() : 0;
}

void SceneManager::LoadScene(const char* name) {
    if (Engine* e = Engine::Current()) {
        e->LoadScene(name);
    }
}
const char* SceneManager::ActiveSceneName() {
    Engine* e = Engine::Current();
    return e ? e->ActiveSceneName().c_str() : "";
}

int Application::targetFrameRate() {
    Engine* e = Engine::Current();
    return e ? e->targetFrameRate : -1;
}
void Application::SetTargetFrameRate(int fps) {
    if (Engine* e = Engine::Current()) {
        e->targetFrameRate = fps;
    }
}
bool Application::isMobilePlatform() {
    Engine* e = Engine::Current();
    return e && e->isMobilePlatform;
}
void Application::SetMobilePlatform(bool mobile) {
    if (Engine* e = Engine::Current()) {
        e->isMobilePlatform = mobile;
    }
}

bool Application::OpenURL(const char* url) {
    Engine* e = Engine::Current();
    if (!e || !e->backend) {
        Debug::LogWarning(std::string("Application:: No backend to open ") + url);
        return false;
    }
    return e->backend->OpenURL(url);
}

void Application::SetClipboardText(const char* text) {
    Engine* e = Engine::Current();
    if (e && e->backend) {
        e->backend->SetClipboardText(text);
    }
}

}  // namespace engine
