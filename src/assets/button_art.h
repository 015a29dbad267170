// The art of the buttons, switches and message boxes, drawn as vector shapes. Every shape is
// white on a 1 x 1 bound centred on the pivot, so a UI image stretches it over its rectangle
// and tints it: icons stay white on a coloured face, which reads on the light and the dark
// theme alike. Faces, panels and tracks are tinted by the scene.
#pragma once

#include "engine/sprite.h"

namespace button_art {

// Faces: a disc, a pill (width to height `aspect`), a rounded panel and the switch track.
engine::SpritePtr Disc();
engine::SpritePtr Pill(float aspect);
engine::SpritePtr Panel(float aspect);
engine::SpritePtr SwitchTrack();
// The switch knob: a disc with a faint inner ring so it stands off the track.
engine::SpritePtr SwitchKnob();

// Icons.
engine::SpritePtr Gear();               // options
engine::SpritePtr Share();              // three linked nodes
engine::SpritePtr Bulb();               // hint
engine::SpritePtr ArrowRight();         // clear / next level
engine::SpritePtr Chevron(bool right);  // previous / next level
engine::SpritePtr Play();               // chapter start
engine::SpritePtr Check();              // confirm
engine::SpritePtr Cross();              // close
engine::SpritePtr Lock();               // a level not open yet
engine::SpritePtr Star();               // solved without a hint
engine::SpritePtr LevelGrid();          // the level select
engine::SpritePtr Undo();               // take back a move: a half turn to the left
engine::SpritePtr Restart();            // start over: a nearly closed turn
// The waiting mark of the spinner box: three quarters of a ring with a rounded head.
engine::SpritePtr SpinnerArc();

}  // namespace button_art
