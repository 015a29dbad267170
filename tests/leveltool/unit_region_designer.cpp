// Compiles the level tool's region_designer.cpp into this test program (each tool source in a unit
// of its own, as in the tool).
#include "../../tools/leveltool/region_designer.cpp"
