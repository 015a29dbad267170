// Compiles the level tool's stats_report.cpp into this test program (each tool source in a unit of
// its own, as in the tool).
#include "../../tools/leveltool/stats_report.cpp"
