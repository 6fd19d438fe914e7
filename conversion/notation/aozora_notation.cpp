#include "conversion/notation/aozora_notation.h"

#include <string>
#include <vector>

#include "conversion/notation/aozora_reader.h"
#include "conversion/notation/inline_forms.h"
#include "conversion/notation/line_screen.h"

namespace folimor {

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kPageBreak = "<hr class=\"kaipage\">";
constexpr std::string_view kEmptyLine = "<BR>";

LineScreen ScreenFor(const AozoraMarks& marks) {
  if (!marks.complete) return LineScreen({});
  return LineScreen({marks.noteOpen, marks.readingOpen, marks.bar});
}

// The blocks open in a page's body, innermost last.  Blocks nest: an end closes its own block and
// the blocks opened inside it, which open again right after.
class OpenBlocks {
 public:
  void open(std::string& out, const NoteMeaning& block) {
    blocks_.push_back({block.key, block.open, block.hanging});
    out += block.open;
  }

  // False, putting nothing, when no block of `key` is open.
  bool close(std::string& out, const std::string& key) {
    std::size_t index = blocks_.size();
    while (index > 0 && blocks_[index - 1].key != key) --index;
    if (index == 0) return false;
    for (std::size_t inner = blocks_.size(); inner >= index; --inner) out += kBlockClose;
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(index - 1));
    for (std::size_t inner = index - 1; inner < blocks_.size(); ++inner) out += blocks_[inner].open;
    return true;
  }

  void closeAll(std::string& out) {
    for (std::size_t index = 0; index < blocks_.size(); ++index) out += kBlockClose;
    if (!blocks_.empty()) out += kLineBreak;
    blocks_.clear();
  }

  // True inside a hanging indent, where each line is a block of its own.
  bool hanging() const {
    for (const Block& block : blocks_) {
      if (block.hanging) return true;
    }
    return false;
  }

 private:
  struct Block {
    std::string key;
    std::string open;
    bool hanging;
  };
  std::vector<Block> blocks_;
};

class AozoraNotation : public TextNotation {
 public:
  explicit AozoraNotation(const CodePage& codePage)
      : codePage_(codePage), reader_(codePage), screen_(ScreenFor(reader_.marks())) {}

  void appendBodyLine(std::string& out, std::string_view line) override;
  void appendBodyEnd(std::string& out) override { blocks_.closeAll(out); }
  void appendRuleLine(std::string& out, std::string_view line) override {
    appendRead(out, line, LineForm::Rule);
  }
  void appendPlainLine(std::string& out, std::string_view line) override {
    appendRead(out, line, LineForm::Plain);
  }

 private:
  void appendRead(std::string& out, std::string_view line, LineForm form);
  // Takes the notes at the line's start that work on blocks and on the whole line off it.
  // Whether a line indent was among them
  std::optional<int> takeLeadingNotes(std::string& out, std::string_view& line, bool& took);
  void endLine(std::string& out, std::string_view content, bool block);

  const CodePage& codePage_;
  AozoraReader reader_;
  LineScreen screen_;
  SourceMarkup bodySource_;
  OpenBlocks blocks_;
  MarkedLine line_;
  MarkedLine foot_;
  std::string content_;
};

void AozoraNotation::appendRead(std::string& out, std::string_view line, LineForm form) {
  // Without a mark, nothing in the line changes.
  if (!reader_.marks().complete || !screen_.look(line).mark) {
    out += line;
    return;
  }
  SourceMarkup source;
  line_.clear();
  reader_.read(line, form, source, line_);
  out += line_.markup();
}

std::optional<int> AozoraNotation::takeLeadingNotes(std::string& out, std::string_view& line,
                                                    bool& took) {
  std::optional<int> indent;
  while (const std::optional<FoundNote> note = reader_.noteAt(line, 0)) {
    const NoteMeaning& meaning = note->meaning;
    if (meaning.action == NoteAction::BlockStart) {
      blocks_.open(out, meaning);
    } else if (meaning.action == NoteAction::BlockEnd) {
      // A stray end stays in the line as typed.
      if (!blocks_.close(out, meaning.key)) break;
    } else if (meaning.action == NoteAction::PageBreak) {
      out += kPageBreak;
    } else if (meaning.action == NoteAction::LineIndent && !indent) {
      indent = meaning.amount;
    } else {
      break;
    }
    if (meaning.action != NoteAction::LineIndent) out += kLineBreak;
    line.remove_prefix(note->end);
    took = true;
  }
  return indent;
}

void AozoraNotation::endLine(std::string& out, std::string_view content, bool block) {
  if (block) {
    out += content;
    out += kLineBreak;
  } else if (blocks_.hanging() && !content.empty()) {
    out += "<div>";
    out += content;
    out += "</div>";
    out += kLineBreak;
  } else {
    out += content;
    out += kBodyLineEnd;
  }
}

void AozoraNotation::appendBodyLine(std::string& out, std::string_view line) {
  if (!reader_.marks().complete) {
    endLine(out, line, false);
    return;
  }
  content_.clear();
  if (AppendUnmarkedBodyLine(content_, line, screen_.look(line), bodySource_, codePage_)) {
    endLine(out, content_, false);
    return;
  }
  bool took = false;
  const std::optional<int> indent = takeLeadingNotes(out, line, took);
  // A line of block notes alone is no line of the page.
  if (took && !indent && line.empty()) return;

  line_.clear();
  std::optional<FoundNote> footNote;
  reader_.read(line, LineForm::Body, bodySource_, line_, &footNote);
  content_ = line_.markup();
  if (footNote) {
    foot_.clear();
    reader_.read(line.substr(footNote->end), LineForm::Body, bodySource_, foot_);
    content_ += FootOpen(footNote->meaning.amount);
    content_ += foot_.size() == 0 ? kEmptyLine : std::string_view(foot_.markup());
    content_ += kBlockClose;
  }
  if (indent) {
    content_.insert(0, IndentOpen(*indent));
    if (content_.size() == IndentOpen(*indent).size()) content_ += kEmptyLine;
    content_ += kBlockClose;
  }
  const bool heading = line_.size() == 1 && line_.kind(0) == UnitKind::Block && !footNote;
  endLine(out, content_, indent || footNote || heading);
}

}  // namespace

std::unique_ptr<TextNotation> MakeAozoraNotation(const CodePage& codePage) {
  return std::make_unique<AozoraNotation>(codePage);
}

}  // namespace folimor
