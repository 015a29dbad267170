// Compiles the level tool's difficulty.cpp into this test program (each tool source in a unit of
// its own, as in the tool).
#include "../../tools/leveltool/difficulty.cpp"
