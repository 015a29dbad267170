// SoundSetMaker: the effects first, a part a slice, so a tap finds them soon; then the music.
#include "assets/sounds/sound_set_maker.h"

#include <array>
#include <utility>

#include "assets/sounds/effect_sounds.h"

namespace sounds {
namespace {
// Makes the clips in small steps, keeping its place between calls. Each table row pairs a field of
// the set with the function that gives its score; Slice works through the rows in order, one step
// of one effect per call, and then runs the music in batches. Take drives the same Slice to the
// end, so both routes do the same work.
struct EffectRecipe {
    engine::AudioClip SoundSet::*clip;
    EffectScore (*score)();
};
constexpr std::array<EffectRecipe, 8> kEffects{{
    {&SoundSet::button, ButtonScore},
    {&SoundSet::notification, NotificationScore},
    {&SoundSet::refill, RefillScore},
    {&SoundSet::clear, ClearScore},
    {&SoundSet::success, SuccessScore},
    {&SoundSet::pick, PickScore},
    {&SoundSet::drop, DropScore},
    {&SoundSet::fireworks, FireworksScore},
}};
}  // namespace

bool SoundSetMaker::Slice() {
    if (done) {
        return true;
    }
    if (nextEffect < kEffects.size()) {
        const EffectRecipe& recipe = kEffects[nextEffect];
        if (!effect) {
            effect.emplace(recipe.score());
        }
        if (effect->Step()) {
            set.*recipe.clip = std::move(*effect).Finish();
            effect.reset();
            ++nextEffect;
        }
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
    // The set is emptied while `done` stays true, so a second Take returns a default set rather
    // than making the clips again.
    return std::exchange(set, SoundSet{});
}

}  // namespace sounds
