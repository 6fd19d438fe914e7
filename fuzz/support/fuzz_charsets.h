#pragma once

#include "fuzz/support/model_characters.h"
#include "platform/code_page.h"
#include "platform/collation.h"

namespace folimor::fuzz {

// A code page with its collator (C locale) and the reference form of its characters.
struct FuzzCharset {
  FuzzCharset(const char* name, CharacterForm characterForm);
  CodePage codePage;
  Collator collator;  // holds on to codePage
  CharacterForm form;
};

// UTF-8, CP932 or GBK, the sets settings and pages are mostly kept in, chosen by the low two bits
// of `selector` (UTF-8 twice).  Each is made once: collators are slow to open.
const FuzzCharset& CommonCharset(unsigned selector);

}  // namespace folimor::fuzz
