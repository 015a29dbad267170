// Placeholder until the tween library lands: the engine only needs Update and Clear.
#pragma once

namespace engine::tween {

class TweenManager {
public:
    void Update(float /*deltaSeconds*/) {}
    void Clear() {}
};

}  // namespace engine::tween
