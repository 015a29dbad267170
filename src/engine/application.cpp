#include "engine/application.h"

#include <string>

#include "engine/backend.h"
#include "engine/debug.h"
#include "engine/engine.h"

namespace engine {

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
