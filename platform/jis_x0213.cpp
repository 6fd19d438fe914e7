#include "platform/jis_x0213.h"

#include <iconv.h>

#include <array>
#include <cstdint>

namespace folimor {

namespace {

constexpr int kCellCount = 94;
constexpr unsigned char kEucOffset = 0xA0;
constexpr unsigned char kEucPlane2Lead = 0x8F;

// One converter for the thread, opened on first use and kept (loading it is the costly part).
iconv_t Converter() {
  thread_local const iconv_t converter = iconv_open("UTF-8", "EUC-JISX0213");
  return converter;
}

}  // namespace

std::optional<std::string> JisX0213Character(int plane, int row, int cell) {
  if (plane < 1 || plane > 2 || row < 1 || row > kCellCount || cell < 1 || cell > kCellCount) {
    return std::nullopt;
  }
  const iconv_t converter = Converter();
  // iconv_open reports a missing converter with the handle (iconv_t)-1.
  if (reinterpret_cast<std::intptr_t>(converter) == -1) return std::nullopt;

  std::string euc;
  if (plane == 2) euc += static_cast<char>(kEucPlane2Lead);
  euc += static_cast<char>(kEucOffset + row);
  euc += static_cast<char>(kEucOffset + cell);
  std::array<char, 16> utf8{};
  char* in = euc.data();
  std::size_t inLeft = euc.size();
  char* out = utf8.data();
  std::size_t outLeft = utf8.size();
  iconv(converter, nullptr, nullptr, nullptr, nullptr);  // a fresh start
  const bool converted =
      iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1) &&
      iconv(converter, nullptr, nullptr, &out, &outLeft) != static_cast<size_t>(-1);
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (!converted || inLeft != 0 || out == utf8.data()) return std::nullopt;
  return std::string(utf8.data(), out);
}

}  // namespace folimor
