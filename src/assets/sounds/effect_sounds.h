// The game's short sound effects, synthesised in code: each is under two seconds, starts and
// ends at silence and is peak-normalised to kEffectPeak. Each call synthesises anew; callers
// make them once and share the clips.
#pragma once

#include "engine/audio.h"

namespace sounds {

inline constexpr float kEffectPeak = 0.89f;  // -1 dBFS

engine::AudioClip MakeButton();        // a soft wooden tick
engine::AudioClip MakeNotification();  // a two-note bell chime, rising a fifth
engine::AudioClip MakeRefill();        // a quick rising four-note sparkle
engine::AudioClip MakeClear();         // a swelling major-seventh chord with shimmer
engine::AudioClip MakeSuccess();       // a bright ascending marimba triad
engine::AudioClip MakePick();          // a short upward blip
engine::AudioClip MakeDrop();          // a short falling thud
engine::AudioClip MakeFireworks();     // a whistle, a pop and fading crackles

}  // namespace sounds
