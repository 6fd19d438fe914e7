#include "conversion/character_start.h"

namespace folimor {

namespace {

bool isUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Only a continuation byte can lie inside a character, which is at most four bytes long; every
// other byte starts one.
std::size_t utf8CharacterStartAt(const CodePage& codePage, std::string_view text, std::size_t pos,
                                 std::size_t knownStart) {
  if (!isUtf8Continuation(text[pos])) return pos;
  for (std::size_t back = 1; back <= 3 && back <= pos - knownStart; ++back) {
    const std::size_t start = pos - back;
    if (!isUtf8Continuation(text[start])) {
      return codePage.characterLength(text, start) > back ? start : pos;
    }
  }
  return pos;
}

// A byte that cannot lead always ends a character, so characters pair up from just after the
// nearest such byte: `pos` is a second byte when an odd number of lead-range bytes stand directly
// before it.
std::size_t doubleByteCharacterStartAt(const CodePage& codePage, std::string_view text,
                                       std::size_t pos, std::size_t knownStart) {
  std::size_t leadRangeBytes = 0;
  while (pos - leadRangeBytes > knownStart &&
         codePage.isLeadByte(static_cast<unsigned char>(text[pos - leadRangeBytes - 1]))) {
    ++leadRangeBytes;
  }
  return leadRangeBytes % 2 == 1 ? pos - 1 : pos;
}

// Where characters of different lengths mix, the bytes before `pos` do not tell where its
// character starts: walk forward from the known start instead.
std::size_t characterStartFrom(const CodePage& codePage, std::string_view text, std::size_t pos,
                               std::size_t knownStart) {
  std::size_t start = knownStart;
  for (std::size_t next = start; next <= pos; next += codePage.characterLength(text, next)) {
    start = next;
  }
  return start;
}

}  // namespace

std::size_t CharacterStartAt(const CodePage& codePage, std::string_view text, std::size_t pos,
                             std::size_t knownStart) {
  switch (codePage.family()) {
    case CodePageFamily::Utf8:
      return utf8CharacterStartAt(codePage, text, pos, knownStart);
    case CodePageFamily::ShiftJis:
    case CodePageFamily::OtherDoubleByte:
      return doubleByteCharacterStartAt(codePage, text, pos, knownStart);
    case CodePageFamily::EucJp:
    case CodePageFamily::Gb18030:
      return characterStartFrom(codePage, text, pos, knownStart);
    case CodePageFamily::SingleByte:
      break;
  }
  return pos;
}

}  // namespace folimor
