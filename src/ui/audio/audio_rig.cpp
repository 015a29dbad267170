// The audio manager's object and outputs.
#include "ui/audio/audio_rig.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/audio.h"
#include "ui/audio/audio_output_source.h"

// Builds the object tree that AudioManager::Initialize later searches: a root with the manager,
// then one child for music and one for each effect output, each holding an audio source and its
// marker. The overload taking a future builds the same tree and then hands the future to the
// manager.
AudioManager* CreateAudioManager(engine::GameObject* parent, const sounds::SoundSet& sounds) {
    engine::GameObject* root = engine::GameObject::Create("AudioManager", parent);
    auto* manager = root->AddComponent<AudioManager>();
    manager->AssignClips(sounds);
    engine::GameObject* musicObject = engine::GameObject::Create("Music", root);
    musicObject->AddComponent<engine::AudioSource>();
    musicObject->AddComponent<AudioOutputSource>(AudioType::Music);
    for (int i = 0; i < kEffectOutputs; ++i) {
        engine::GameObject* effect =
            engine::GameObject::Create("Effect_" + std::to_string(i), root);
        effect->AddComponent<engine::AudioSource>();
        effect->AddComponent<AudioOutputSource>(AudioType::Audio);
    }
    return manager;
}

AudioManager* CreateAudioManager(engine::GameObject* parent,
                                 std::shared_future<sounds::SoundSet> sounds) {
    // An empty set stands in for the clips, so the outputs exist before the sounds are done.
    AudioManager* manager = CreateAudioManager(parent, sounds::SoundSet{});
    manager->SetPendingClips(std::make_shared<sounds::PendingSoundSet>(std::move(sounds)));
    return manager;
}
