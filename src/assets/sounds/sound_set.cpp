// SoundSet: all clips, made one after the other (the music takes most of the time).
#include "assets/sounds/sound_set.h"

#include "assets/sounds/effect_sounds.h"
#include "assets/sounds/music_loop.h"

namespace sounds {

SoundSet SynthesizeSoundSet() {
    SoundSet set;
    set.button = MakeButton();
    set.notification = MakeNotification();
    set.refill = MakeRefill();
    set.clear = MakeClear();
    set.success = MakeSuccess();
    set.pick = MakePick();
    set.drop = MakeDrop();
    set.fireworks = MakeFireworks();
    set.music = MakeMusicLoop();
    return set;
}

}  // namespace sounds
