// SplashController: the start-up sequence of the splash scene. On creation the cover and the
// shared UI controllers are brought up with the screen covered; on the first frame the cover
// fades out, then the managers start, two seconds pass, the cover fades in and the main
// menu loads. The timings and the order are fixed.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

class SplashController : public engine::Component {
public:
    static constexpr float kWaitSeconds = 2.0f;

    // Raised as the two seconds' wait begins: the time for background work.
    engine::Event<> OnWaitStarted;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine LoadProcess();
};
