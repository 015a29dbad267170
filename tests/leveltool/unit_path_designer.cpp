// Compiles the level tool's path_designer.cpp into this test program (each tool source in a unit of
// its own, as in the tool).
#include "../../tools/leveltool/path_designer.cpp"
