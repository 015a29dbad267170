// Compiles the level tool's difficulty_plot.cpp into this test program (each tool source in a unit
// of its own, as in the tool).
#include "../../tools/leveltool/difficulty_plot.cpp"
