// The game's short sound effects, synthesised in code: each is under two seconds, starts and
// ends at silence and is peak-normalised to kEffectPeak. Each call gives the effect's score
// anew, to be made a part at a time or at once (`Score().Finish()`); callers make them once
// and share the clips.
#pragma once

#include "assets/sounds/effect_score.h"

namespace sounds {

inline constexpr float kEffectPeak = 0.89f;  // -1 dBFS

EffectScore ButtonScore();        // a soft wooden tick
EffectScore NotificationScore();  // a two-note bell chime, rising a fifth
EffectScore RefillScore();        // a quick rising four-note sparkle
EffectScore ClearScore();         // a swelling major-seventh chord with shimmer
EffectScore SuccessScore();       // a bright ascending marimba triad
EffectScore PickScore();          // a short upward blip
EffectScore DropScore();          // a short falling thud
EffectScore FireworksScore();     // a whistle, a pop and fading crackles

}  // namespace sounds
