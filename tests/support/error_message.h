#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/error.h"

namespace folimor::testing {

// The message of the Error that `action` throws, or nothing when it throws none.  Other
// exceptions pass through.
template <typename Action>
std::optional<std::string> ErrorMessage(Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const Error& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace folimor::testing
