#pragma once

#include <utility>
#include <variant>

namespace folimor {

// Why a system call failed: its errno, taken at once.
struct SystemError {
  int posixErrno;
};

// A value, or the SystemError that kept it from being had, so that the error travels with the
// answer instead of waiting in errno for the next call to overwrite it.
template <typename T>
class Expected {
 public:
  // Implicit both ways, so that a function returns either as it is.
  Expected(T value) : outcome_(std::move(value)) {}
  Expected(SystemError error) : outcome_(error) {}

  explicit operator bool() const { return std::holds_alternative<T>(outcome_); }
  T& operator*() { return std::get<T>(outcome_); }
  const T& operator*() const { return std::get<T>(outcome_); }
  T* operator->() { return &std::get<T>(outcome_); }
  const T* operator->() const { return &std::get<T>(outcome_); }
  // The errno of the failure; only when there is no value.
  int error() const { return std::get<SystemError>(outcome_).posixErrno; }

 private:
  std::variant<T, SystemError> outcome_;
};

}  // namespace folimor
