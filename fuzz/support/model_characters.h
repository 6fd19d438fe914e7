#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace folimor::fuzz {

// How a character set forms its characters, written down plainly as the reference the
// code page is checked against.
enum class CharacterForm {
  Utf8,        // one well-formed sequence; any other byte alone
  ShiftJis,    // lead 81-9F or E0-FC with the byte after it
  DoubleByte,  // lead 81-FE with the byte after it (GBK, BIG5, EUC-KR)
  EucJp,       // 8F with two bytes A1-FE; 8E or A1-FE with one byte A1-FE; any other byte alone
  Gb18030,     // lead, digit, lead, digit (81-FE, 30-39); else as DoubleByte
  SingleByte,
};

// A charset name the code page takes, with the form its characters have.
struct ModelCharset {
  const char* name;
  CharacterForm form;
};

// One charset of every form, and a few more names, chosen by `selector`.
const ModelCharset& ModelCharsetOf(unsigned selector);

// Length of the character that starts at `pos` (pos < text.size()).
std::size_t ModelCharacterLength(std::string_view text, std::size_t pos, CharacterForm form);

// The start of every character of `text`, counted from its beginning, in order.
std::vector<std::size_t> ModelCharacterStarts(std::string_view text, CharacterForm form);

}  // namespace folimor::fuzz
