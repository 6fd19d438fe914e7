// The list form of an INI value: items separated by commas, an item that holds a blank, a control
// character, a double quote or a comma written in double quotes with its quotes doubled.

#include "settings/list_values.h"

namespace folimor {
namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';

bool IsBlankOrControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 1 && byte <= 32;
}

// Walks a text character by character in a code page.  Only single-byte characters can be a
// quote, a comma or a blank; a character of more bytes shows as NUL, which is none of them.
class Characters {
 public:
  Characters(std::string_view text, const CodePage& codePage) : text_(text), codePage_(codePage) {}

  bool atEnd() const { return pos_ >= text_.size(); }
  char current() const { return length() == 1 ? text_[pos_] : '\0'; }
  // Appends the current character to `item` (when given) and moves past it.
  void take(std::string* item = nullptr) {
    const std::size_t size = length();
    if (item) item->append(text_.substr(pos_, size));
    pos_ += size;
  }
  void skipBlanks() {
    while (!atEnd() && IsBlankOrControl(current())) take();
  }

 private:
  std::size_t length() const { return codePage_.characterLength(text_, pos_); }

  std::string_view text_;
  const CodePage& codePage_;
  std::size_t pos_ = 0;
};

bool NeedsQuotes(std::string_view item, const CodePage& codePage) {
  for (Characters characters(item, codePage); !characters.atEnd(); characters.take()) {
    const char c = characters.current();
    if (IsBlankOrControl(c) || c == kQuote || c == kComma) return true;
  }
  return false;
}

std::string Quoted(std::string_view item, const CodePage& codePage) {
  std::string result(1, kQuote);
  for (Characters characters(item, codePage); !characters.atEnd();) {
    if (characters.current() == kQuote) result += kQuote;
    characters.take(&result);
  }
  result += kQuote;
  return result;
}

// An item in quotes, the opening quote being current; ends after the closing quote, or at the
// end of the text when the closing quote is missing.
std::string ReadQuotedItem(Characters& characters) {
  std::string item;
  characters.take();
  while (!characters.atEnd()) {
    if (characters.current() == kQuote) {
      characters.take();
      if (characters.atEnd() || characters.current() != kQuote) break;
    }
    characters.take(&item);
  }
  return item;
}

std::string ReadPlainItem(Characters& characters) {
  std::string item;
  while (!characters.atEnd() && !IsBlankOrControl(characters.current()) &&
         characters.current() != kComma) {
    characters.take(&item);
  }
  return item;
}

}  // namespace

std::optional<std::string> WriteListValue(const std::vector<std::string>& items,
                                          const CodePage& codePage) {
  std::string value;
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (index > 0) value += kComma;
    const std::string& item = items[index];
    // A trailing comma reads as no item, so an empty last item is written as a quoted one.
    if (item.empty() && index + 1 == items.size()) {
      value += {kQuote, kQuote};
    } else {
      value += NeedsQuotes(item, codePage) ? Quoted(item, codePage) : item;
    }
  }
  // An item that ends in a lone lead byte takes the comma or quote after it as its second byte
  // when read, and no writing keeps that byte apart from what follows it.
  if (ReadListValue(value, codePage) != items) return std::nullopt;
  return value;
}

std::vector<std::string> ReadListValue(std::string_view value, const CodePage& codePage) {
  std::vector<std::string> items;
  Characters characters(value, codePage);
  characters.skipBlanks();
  while (!characters.atEnd()) {
    items.push_back(characters.current() == kQuote ? ReadQuotedItem(characters)
                                                   : ReadPlainItem(characters));
    characters.skipBlanks();
    if (!characters.atEnd() && characters.current() == kComma) {
      characters.take();
      characters.skipBlanks();
    }
  }
  return items;
}

}  // namespace folimor
