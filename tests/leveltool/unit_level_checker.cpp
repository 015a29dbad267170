// Compiles the level tool's level_checker.cpp into this test program (each tool source in a unit of
// its own, as in the tool).
#include "../../tools/leveltool/level_checker.cpp"
