#pragma once

#include <stdlib.h>

#include <map>
#include <optional>
#include <string>

namespace folimor::testing {

// Sets the locale variables for one test and puts the previous values back afterwards.
class LocaleVariables {
 public:
  LocaleVariables() {
    for (const char* name : kNames) {
      const char* value = getenv(name);
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(name);
    }
  }
  ~LocaleVariables() {
    for (const auto& [name, value] : saved_) set(name.c_str(), value);
  }
  LocaleVariables(const LocaleVariables&) = delete;
  LocaleVariables& operator=(const LocaleVariables&) = delete;

  // Unset when `value` is nothing.
  static void set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  static constexpr const char* kNames[] = {"LC_ALL", "LC_CTYPE", "LC_COLLATE", "LANG"};

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace folimor::testing
