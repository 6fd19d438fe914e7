/*
 * Ends the process on a failed check, and makes raw bytes readable for its message.
 */
#include "fuzz/support/fuzz_check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace folimor::fuzz {

void Require(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

std::string Visible(std::string_view bytes) {
  std::string shown;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // The backslash is escaped too, so a typed \x41 shows as \x5Cx41, distinct from an escaped
    // byte.
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      shown += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown;
}

}  // namespace folimor::fuzz
