// SoundSetMaker: the effects first, one a slice, so a tap finds them soon; then the music.
#include "assets/sounds/sound_set_maker.h"

#include <array>
#include <utility>

#include "assets/sounds/effect_sounds.h"

namespace sounds {
namespace {
struct EffectRecipe {
    engine::AudioClip SoundSet::*clip;
    engine::AudioClip (*make)();
};
constexpr std::array<EffectRecipe, 8> kEffects{{
    {&SoundSet::button, MakeButton},
    {&SoundSet::notification, MakeNotification},
    {&SoundSet::refill, MakeRefill},
    {&SoundSet::clear, MakeClear},
    {&SoundSet::success, MakeSuccess},
    {&SoundSet::pick, MakePick},
    {&SoundSet::drop, MakeDrop},
    {&SoundSet::fireworks, MakeFireworks},
}};
}  // namespace

bool SoundSetMaker::Slice() {
    if (done) {
        return true;
    }
    if (nextEffect < kEffects.size()) {
        const EffectRecipe& recipe = kEffects[nextEffect++];
        set.*recipe.clip = recipe.make();
        return false;
    }
    if (!music) {
        music = std::make_unique<MusicLoopMaker>();
    }
    for (int i = 0; i < kMusicStepsPerSlice && !music->Done(); ++i) {
        music->Step();
    }
    if (music->Done()) {
        set.music = music->Take();
        music.reset();
        done = true;
    }
    return done;
}

SoundSet SynthesizeSoundSet() {
    return SoundSetMaker().Take();
}

SoundSet SoundSetMaker::Take() {
    while (!Slice()) {
    }
    return std::exchange(set, SoundSet{});
}

}  // namespace sounds
