// Render settings of the engine: the order of the named sorting layers (drawn first to last).
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/shown.h"

namespace engine {

class RenderSettings {
public:
    RenderSettings() : layers{"Default"} {}
    void SetSortingLayers(std::vector<std::string> names) {
        layers = std::move(names);
        ++revision;
        MarkPictureChanged();
    }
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
};

}  // namespace engine
