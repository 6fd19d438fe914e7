#include "app/exception_message.h"

#include <new>
#include <stdexcept>

#include "platform/error.h"

namespace folimor {

std::string MessageOfCurrentException() {
  try {
    throw;
  } catch (const Error& error) {
    return error.what();
  } catch (const std::bad_alloc&) {
    return "メモリが不足しています";
  } catch (const std::length_error&) {
    // A text too long for the library to hold.
    return "メモリが不足しています";
  } catch (...) {
    return "予期しないエラーが発生しました";
  }
}

std::string DetailOfCurrentException() {
  try {
    throw;
  } catch (const Error& error) {
    return error.detail();
  } catch (...) {
    return {};
  }
}

}  // namespace folimor
