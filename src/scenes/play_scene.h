// The play screen's scene. The main camera with its controller, and the play controller
// holding the play canvas: the spawn points, the level navigator with the level label, and
// the option, share, hint and clear buttons, and the tutorial overlay. The clear particle rides on
// the camera, so the burst is always centred on the view. The controller is added last, so every
// widget it looks up exists when it wakes.
#pragma once

namespace scenes {

void BuildPlayScene();

}  // namespace scenes
