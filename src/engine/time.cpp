/*
 * Forwards each read to whichever engine is current at that moment; nothing is cached here, and
 * without an engine every value reads as zero.
 */
#include "engine/time.h"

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

}  // namespace engine
