// Compiles the level tool's design_size.cpp into this test program (each tool source in a unit of
// its own, as in the tool).
#include "../../tools/leveltool/design_size.cpp"
