// Compiles the level tool's content_store.cpp into this test program (each tool source in a unit of
// its own, as in the tool).
#include "../../tools/leveltool/content_store.cpp"
