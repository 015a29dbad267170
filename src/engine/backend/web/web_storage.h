// The browser keeps the data folder in IndexedDB: the page mounts it and loads it before
// main() runs (src/app/web/pre.js), and every durable write asks for it to be copied back.
#pragma once

namespace engine::web {

// The folder that survives a reload; files elsewhere live only in memory.
inline constexpr const char* kDataDir = "/data";

// Starts copying the data folder to IndexedDB. Returns at once; requests made while one copy
// runs fold into one more copy after it.
void FlushStorage();

}  // namespace engine::web
