// Render settings of the engine: the order of the named sorting layers (drawn first to last),
// and which of them hold the scene's still part: a backend may keep the picture of those
// layers and draw it again at the cost of one copy while only the layers above it change.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/shown.h"

namespace engine {

class RenderSettings {
public:
    RenderSettings() : layers{"Default"} {}
    // Also ends any still part: the new layers name their own.
    void SetSortingLayers(std::vector<std::string> names) {
        layers = std::move(names);
        stillBelow = 0;
        ++revision;
        MarkPictureChanged();
    }
    // The layers drawn before `name` are the still part (a board at rest under a carried
    // piece); an unknown name or the first layer: no still part.
    void SetStillLayersBelow(const std::string& name) {
        stillBelow = LayerIndex(name);
        MarkPictureChanged();
    }
    // How many layers, from the first, make the still part; 0 for none.
    int StillLayerCount() const { return stillBelow; }
    // Index in draw order; an unknown name draws with the first layer.
    int LayerIndex(const std::string& name) const {
        for (size_t i = 0; i < layers.size(); ++i) {
            if (layers[i] == name) {
                return static_cast<int>(i);
            }
        }
        return 0;
    }
    int revision = 0;
    // Every UI text is drawn this many times its own size (the player's larger-text option).
    Shown<float> textScale = 1.0f;

private:
    std::vector<std::string> layers;
    int stillBelow = 0;
};

}  // namespace engine
