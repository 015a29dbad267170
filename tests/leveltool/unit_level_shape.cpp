// Compiles the level tool's level_shape.cpp into this test program (each tool source in a unit of
// its own, as in the tool).
#include "../../tools/leveltool/level_shape.cpp"
