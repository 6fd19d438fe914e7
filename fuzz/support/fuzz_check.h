#pragma once

#include <string>
#include <string_view>

namespace folimor::fuzz {

// Stops the fuzzer with `what` when `holds` is false: libFuzzer then keeps the input that did it.
void Require(bool holds, std::string_view what);

// Shows bytes with every byte outside printable ASCII as \xNN, for the report of a failed check.
std::string Visible(std::string_view bytes);

}  // namespace folimor::fuzz
