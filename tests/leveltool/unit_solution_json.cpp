// Compiles the level tool's solution_json.cpp into this test program (each tool source in a unit of
// its own, as in the tool).
#include "../../tools/leveltool/solution_json.cpp"
