// Compiles the level tool's solver.cpp into this test program (each tool source in a unit of its
// own, as in the tool).
#include "../../tools/leveltool/solver.cpp"
