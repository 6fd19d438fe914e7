#include "conversion/notation/aozora_notation.h"

#include "conversion/notation/aozora_ruby.h"

namespace folimor {

namespace {

class AozoraNotation : public TextNotation {
 public:
  explicit AozoraNotation(const CodePage& codePage) : codePage_(codePage) {}

  void appendBodyLine(std::string& out, std::string_view line) override {
    AppendWithAozoraRuby(out, line, codePage_);
    out += kBodyLineEnd;
  }
  void appendBodyEnd(std::string& /*out*/) override {}
  void appendRuleLine(std::string& out, std::string_view line) override {
    AppendWithAozoraRuby(out, line, codePage_);
  }
  void appendPlainLine(std::string& out, std::string_view line) override {
    AppendWithAozoraRuby(out, line, codePage_, RubyForm::BaseOnly);
  }

 private:
  const CodePage& codePage_;
};

}  // namespace

std::unique_ptr<TextNotation> MakeAozoraNotation(const CodePage& codePage) {
  return std::make_unique<AozoraNotation>(codePage);
}

}  // namespace folimor
