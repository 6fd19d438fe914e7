#pragma once

#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace folimor {

// Appends one source line (code-page bytes, without its line end) to `out`, its Aozora Bunko
// readings turned into HTML ruby:
//   "｜base《reading》"  gives "<ruby>base<rp>（</rp><rt>reading</rt><rp>）</rp></ruby>";
//   "kanji《reading》"   does the same with the run of kanji (CJK ideographs and 々 〆 ヶ 〇,
//                        a "※［＃…］" note counting as one) right before the "《" as its base.
// The reading runs to the next "》" on the line.  A "《" with no kanji (or "｜") before it, with no
// "》" after it or with an empty reading, and a "｜" with no reading after it, stay as they are;
// so does everything else, byte for byte.  In a character set that lacks these marks the line is
// appended unchanged.  With `RubyForm::BaseOnly` each ruby gives its base alone, as plain text.
enum class RubyForm { Markup, BaseOnly };
void AppendWithAozoraRuby(std::string& out, std::string_view line, const CodePage& codePage,
                          RubyForm form = RubyForm::Markup);

}  // namespace folimor
