#pragma once

#include <stdlib.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace folimor::testing {

// Unsets the named environment variables while the object lives, and puts back what they held
// when it goes.  set() changes them meanwhile; only these, so a test cannot leave another behind.
class EnvironmentVariables {
 public:
  explicit EnvironmentVariables(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      const char* value = getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  ~EnvironmentVariables() {
    for (const auto& [name, value] : saved_) assign(name, value);
  }
  EnvironmentVariables(const EnvironmentVariables&) = delete;
  EnvironmentVariables& operator=(const EnvironmentVariables&) = delete;

  // Sets `name`, one of the variables named at construction, to `value`; unsets it when
  // `value` is nothing.
  void set(const std::string& name, const std::optional<std::string>& value) {
    const bool named = std::any_of(saved_.begin(), saved_.end(),
                                   [&](const auto& saved) { return saved.first == name; });
    if (!named) throw std::invalid_argument(name + " is not restored afterwards");
    assign(name, value);
  }

 private:
  static void assign(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace folimor::testing
