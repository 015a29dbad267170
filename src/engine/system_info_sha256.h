// SHA-256 for SystemInfo's device identifier: the machine id is only ever reported hashed.
// Small and dependency-free; not meant for anything needing a vetted crypto library.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The SHA-256 digest of `data` as 64 lowercase hex digits.
std::string Sha256Hex(std::string_view data);

}  // namespace engine
