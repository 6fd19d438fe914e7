/*
 * Finds where characters start by walking a text from its first byte, each step as long as the
 * character found there under the chosen form. A lead whose sequence is incomplete or malformed
 * counts as one byte, so a step is never zero and the walk ends. The two-byte Shift_JIS and
 * double-byte forms accept whatever byte follows the lead.
 */
#include "fuzz/support/model_characters.h"

#include <array>
#include <cstdint>

namespace folimor::fuzz {

namespace {

bool InRange(unsigned char byte, unsigned low, unsigned high) {
  return byte >= low && byte <= high;
}

unsigned char ByteAt(std::string_view text, std::size_t pos) {
  return static_cast<unsigned char>(text[pos]);
}

// Decodes the sequence its lead byte announces and keeps it only when it is the shortest form of
// a scalar value: no overlong form, no surrogate, nothing above U+10FFFF.
std::size_t Utf8Length(std::string_view text, std::size_t pos) {
  const unsigned char lead = ByteAt(text, pos);
  std::size_t length;
  std::uint32_t value;
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
  } else {
    return 1;
  }
  // A sequence cut short by the end of the text leaves its lead alone; the walk then takes the
  // bytes after it one by one.
  if (text.size() - pos < length) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = ByteAt(text, pos + i);
    if ((next & 0xC0) != 0x80) return 1;
    value = (value << 6) | (next & 0x3F);
  }
  // Indexed by length, the least value that needs that many bytes: C0 80 decodes to 0, below 0x80,
  // so C0 stands alone.
  constexpr std::array<std::uint32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length]) return 1;
  if (value >= 0xD800 && value <= 0xDFFF) return 1;
  if (value > 0x10FFFF) return 1;
  return length;
}

// Needs pos <= text.size(), or the unsigned subtraction wraps round.
bool FollowedBy(std::string_view text, std::size_t pos, std::size_t bytes) {
  return text.size() - pos > bytes;
}

}  // namespace

const ModelCharset& ModelCharsetOf(unsigned selector) {
  static const std::array<ModelCharset, 10> kCharsets{{
      {"UTF-8", CharacterForm::Utf8},
      {"CP932", CharacterForm::ShiftJis},
      {"GBK", CharacterForm::DoubleByte},
      {"EUC-JP", CharacterForm::EucJp},
      {"GB18030", CharacterForm::Gb18030},
      {"ISO-8859-1", CharacterForm::SingleByte},
      {"BIG5", CharacterForm::DoubleByte},
      {"EUC-KR", CharacterForm::DoubleByte},
      {"Shift_JIS", CharacterForm::ShiftJis},
      {"KOI8-R", CharacterForm::SingleByte},
  }};
  return kCharsets[selector % kCharsets.size()];
}

std::size_t ModelCharacterLength(std::string_view text, std::size_t pos, CharacterForm form) {
  const unsigned char lead = ByteAt(text, pos);
  switch (form) {
    case CharacterForm::Utf8:
      return Utf8Length(text, pos);
    case CharacterForm::ShiftJis:
      // The second byte may be ASCII: 83 5C is one character, so that 5C is no backslash.
      return (InRange(lead, 0x81, 0x9F) || InRange(lead, 0xE0, 0xFC)) && FollowedBy(text, pos, 1)
                 ? 2
                 : 1;
    case CharacterForm::EucJp: {
      const auto eucByteAt = [&](std::size_t at) {
        return at < text.size() && InRange(ByteAt(text, at), 0xA1, 0xFE);
      };
      if (lead == 0x8F) return eucByteAt(pos + 1) && eucByteAt(pos + 2) ? 3 : 1;
      return (lead == 0x8E || InRange(lead, 0xA1, 0xFE)) && eucByteAt(pos + 1) ? 2 : 1;
    }
    case CharacterForm::Gb18030:
      // Tried before the two-byte rule, which would split it: 81 30 81 30 is one character, while
      // 81 30 41 is 81 30 and then 41.
      if (InRange(lead, 0x81, 0xFE) && FollowedBy(text, pos, 3) &&
          InRange(ByteAt(text, pos + 1), 0x30, 0x39) &&
          InRange(ByteAt(text, pos + 2), 0x81, 0xFE) &&
          InRange(ByteAt(text, pos + 3), 0x30, 0x39)) {
        return 4;
      }
      break;
    case CharacterForm::DoubleByte:
      break;
    case CharacterForm::SingleByte:
      return 1;
  }
  return InRange(lead, 0x81, 0xFE) && FollowedBy(text, pos, 1) ? 2 : 1;
}

// Starting mid-text can give other boundaries, since a second byte may look like a lead: 81 81 41
// as DoubleByte starts characters at 0 and 2, but read from offset 1 it would pair 81 41.
std::vector<std::size_t> ModelCharacterStarts(std::string_view text, CharacterForm form) {
  std::vector<std::size_t> starts;
  for (std::size_t pos = 0; pos < text.size(); pos += ModelCharacterLength(text, pos, form)) {
    starts.push_back(pos);
  }
  return starts;
}

}  // namespace folimor::fuzz
