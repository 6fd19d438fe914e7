#include "conversion/source_encoding.h"

namespace folimor {

std::size_t SourceEncodingIndex(std::string_view stored) {
  for (std::size_t index = 0; index < kSourceEncodingChoices.size(); ++index) {
    if (kSourceEncodingChoices[index].stored == stored) return index;
  }
  return 0;
}

}  // namespace folimor
