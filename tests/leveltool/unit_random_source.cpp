// Compiles the level tool's random_source.cpp into this test program (each tool source in a unit of
// its own, as in the tool).
#include "../../tools/leveltool/random_source.cpp"
