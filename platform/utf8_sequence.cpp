/*
 * Checks UTF-8 by one table of lead bytes, which gives a sequence's length and the range of its
 * second byte. WellFormedUtf8Length applies it to one sequence, and the prefix scan and the
 * replacement of bad bytes are built on that. IsCutUtf8Sequence uses the table directly, to tell
 * an unfinished sequence from a wrong one.
 */
#include "platform/utf8_sequence.h"

#include <cstdint>
#include <cstring>

namespace folimor {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Only the second byte's range depends on the lead; later bytes may be anything from 0x80 to 0xBF.
// A length of 0 marks a byte that cannot lead a longer sequence.
struct LeadRule {
  std::size_t length;
  unsigned char secondMin;  // the second byte's range excludes overlongs, surrogates, > U+10FFFF
  unsigned char secondMax;
};

// Well-formed sequences as Unicode's table of well-formed UTF-8 lists them.
LeadRule LeadRuleFor(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  // E0 80 80 would be an overlong form, so the second byte starts at A0. After ED, a second byte
  // of A0 or more would give a surrogate.
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

}  // namespace

std::size_t WellFormedUtf8Length(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return 1;
  const LeadRule rule = LeadRuleFor(lead);
  if (rule.length == 0 || text.size() - pos < rule.length) return 0;
  const auto second = static_cast<unsigned char>(text[pos + 1]);
  if (second < rule.secondMin || second > rule.secondMax) return 0;
  for (std::size_t i = 2; i < rule.length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[pos + i]))) return 0;
  }
  return rule.length;
}

std::size_t WellFormedUtf8Prefix(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t pos = 0;
  while (pos < size) {
    // ASCII eight bytes at a time, and the three-byte form of most of the BMP inline: these are
    // nearly all of a text.
    if (size - pos >= 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + pos, sizeof word);
      // The mask picks the top bit of each byte, so zero means eight ASCII bytes whatever the
      // machine's byte order.
      if ((word & 0x8080808080808080ULL) == 0) {
        pos += 8;
        continue;
      }
    }
    const unsigned char lead = bytes[pos];
    if (lead < 0x80) {
      ++pos;
      continue;
    }
    // E0 and ED are left to the full check below, as their second byte has a narrower range than a
    // plain continuation byte.
    if (lead >= 0xE1 && lead <= 0xEF && lead != 0xED && size - pos >= 3 &&
        IsContinuation(bytes[pos + 1]) && IsContinuation(bytes[pos + 2])) {
      pos += 3;
      continue;
    }
    const std::size_t length = WellFormedUtf8Length(text, pos);
    if (length == 0) return pos;
    pos += length;
  }
  return pos;
}

bool IsCutUtf8Sequence(std::string_view bytes) {
  if (bytes.empty()) return false;
  const LeadRule rule = LeadRuleFor(static_cast<unsigned char>(bytes[0]));
  // A length of 0 also ends here, so ASCII and bytes that cannot lead are never cut sequences. E3
  // 81 goes on, with two bytes of three.
  if (bytes.size() >= rule.length) return false;
  if (bytes.size() >= 2) {
    const auto second = static_cast<unsigned char>(bytes[1]);
    if (second < rule.secondMin || second > rule.secondMax) return false;
  }
  // At most three bytes get this far, so the third is the last to check.
  return bytes.size() < 3 || IsContinuation(static_cast<unsigned char>(bytes[2]));
}

std::string SanitizedUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t validFrom = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t length = WellFormedUtf8Length(text, pos);
    if (length != 0) {
      pos += length;
      continue;
    }
    out.append(text, validFrom, pos - validFrom);
    out += kReplacementCharacter;
    // Only one byte is skipped, and the scan resumes at the next: E3 81 41 gives two replacement
    // characters and then "A".
    validFrom = ++pos;
  }
  out.append(text, validFrom);
  return out;
}

}  // namespace folimor
