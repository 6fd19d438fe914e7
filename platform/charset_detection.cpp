#include "platform/charset_detection.h"

#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include "platform/icu_converter.h"

namespace folimor {

namespace {

// A detector's confidence runs from 0 to 100: random bytes score about 10, Latin prose 60 and
// more, Japanese and Chinese texts 90 and more.
constexpr int32_t kLeastConfidence = 30;

struct DetectorCloser {
  void operator()(UCharsetDetector* detector) const { ucsdet_close(detector); }
};

// The detector's names of the sets it may name, each with ICU's converter for it.  Shift_JIS is
// read as CP932, the form Japanese texts are written in.
struct Candidate {
  std::string_view detected;
  const char* converter;
};
constexpr std::array kCandidates = {
    Candidate{"Shift_JIS", "windows-31j"},
    Candidate{"EUC-JP", "EUC-JP"},
    Candidate{"ISO-2022-JP", "ISO-2022-JP"},
    Candidate{"UTF-8", "UTF-8"},
    Candidate{"GB18030", "GB18030"},
    Candidate{"Big5", "Big5"},
    Candidate{"EUC-KR", "EUC-KR"},
    Candidate{"ISO-8859-1", "ISO-8859-1"},
    Candidate{"windows-1252", "windows-1252"},
};

// Japanese prose is about two-fifths kana; the same bytes read in another of the Japanese sets
// show next to none, and so do Chinese and Korean texts.  Kana for a fifth of the characters
// beyond ASCII, and this many of them at the least, settle the set.
constexpr std::size_t kLeastKana = 64;
constexpr std::size_t kKanaShareDivisor = 5;
constexpr std::array kJapaneseSets = {"UTF-8", "windows-31j", "EUC-JP"};

bool IsKana(UChar c) { return c >= 0x3041 && c <= 0x30FF; }

// Whether every byte of `bytes` converts in `charset`, with kana enough among its characters.
bool IsKanaRichTextIn(std::string_view bytes, const char* charset) {
  if (bytes.size() < 2 * kLeastKana) return false;  // a kana takes two bytes or more
  const IcuConverter converter = OpenIcuConverter(charset);
  UErrorCode error = U_ZERO_ERROR;
  ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
  std::array<UChar, 4096> made;
  const char* source = bytes.data();
  std::size_t beyondAscii = 0;
  std::size_t kana = 0;
  do {
    error = U_ZERO_ERROR;
    UChar* target = made.data();
    ucnv_toUnicode(converter.get(), &target, made.data() + made.size(), &source,
                   bytes.data() + bytes.size(), nullptr, true, &error);
    for (const UChar* c = made.data(); c != target; ++c) {
      if (*c >= 0x80) ++beyondAscii;
      if (IsKana(*c)) ++kana;
    }
  } while (error == U_BUFFER_OVERFLOW_ERROR);
  return U_SUCCESS(error) && kana >= kLeastKana && kana * kKanaShareDivisor >= beyondAscii;
}

// The Japanese set that a text plainly is in, told without the detector, which takes milliseconds
// for a chapter: a book in Shift_JIS would spend most of its run there.
std::optional<std::string> PlainlyJapaneseCharset(std::string_view bytes) {
  for (const char* charset : kJapaneseSets) {
    if (IsKanaRichTextIn(bytes, charset)) return charset;
  }
  return std::nullopt;
}

}  // namespace

std::optional<MarkedCharset> CharsetOfMark(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return MarkedCharset{"UTF-8", 3};
  if (bytes.starts_with("\xFF\xFE")) return MarkedCharset{"UTF-16LE", 2};
  if (bytes.starts_with("\xFE\xFF")) return MarkedCharset{"UTF-16BE", 2};
  return std::nullopt;
}

std::optional<std::string> DetectedCharset(std::string_view bytes) {
  if (std::optional<std::string> japanese = PlainlyJapaneseCharset(bytes)) return japanese;
  UErrorCode error = U_ZERO_ERROR;
  const std::unique_ptr<UCharsetDetector, DetectorCloser> detector(ucsdet_open(&error));
  const auto length = static_cast<int32_t>(
      std::min<std::size_t>(bytes.size(), std::numeric_limits<int32_t>::max()));
  ucsdet_setText(detector.get(), bytes.data(), length, &error);
  const UCharsetMatch* best = ucsdet_detect(detector.get(), &error);
  if (U_FAILURE(error) || best == nullptr) return std::nullopt;
  const char* name = ucsdet_getName(best, &error);
  const int32_t confidence = ucsdet_getConfidence(best, &error);
  if (U_FAILURE(error) || confidence < kLeastConfidence) return std::nullopt;
  for (const Candidate& candidate : kCandidates) {
    if (candidate.detected == name) return candidate.converter;
  }
  return std::nullopt;
}

}  // namespace folimor
