#include "app/terminal_progress_line.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <iostream>

#include <QString>

namespace folimor {

namespace {

// Moves to the start of the line and erases it.
constexpr const char* kWipeLine = "\r\x1b[K";

// The terminal columns a character takes: two for the wide characters of East Asian text.
int ColumnsOf(char32_t character) {
  const bool wide = (character >= 0x1100 && character <= 0x115F) ||
                    (character >= 0x2E80 && character <= 0xA4CF) ||
                    (character >= 0xAC00 && character <= 0xD7A3) ||
                    (character >= 0xF900 && character <= 0xFAFF) ||
                    (character >= 0xFE30 && character <= 0xFE4F) ||
                    (character >= 0xFF00 && character <= 0xFF60) ||
                    (character >= 0xFFE0 && character <= 0xFFE6) || character >= 0x20000;
  return wide ? 2 : 1;
}

int ColumnsOf(const std::u32string& text) {
  int columns = 0;
  for (const char32_t character : text) columns += ColumnsOf(character);
  return columns;
}

// `prefix` and as much of the end of `source` as fits into `columns`, "…" marking a cut.
std::u32string FittedLine(const std::u32string& prefix, const std::u32string& source, int columns) {
  const int room = columns - ColumnsOf(prefix);
  if (ColumnsOf(source) <= room) return prefix + source;
  if (room <= 1) return prefix;
  std::u32string tail;
  int used = 1;  // the "…"
  for (auto character = source.rbegin(); character != source.rend(); ++character) {
    used += ColumnsOf(*character);
    if (used > room) break;
    tail.insert(tail.begin(), *character);
  }
  return prefix + U"…" + tail;
}

int TerminalColumns(int descriptor) {
  winsize size{};
  if (ioctl(descriptor, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

}  // namespace

TerminalProgressLine::TerminalProgressLine(const CodePage& codePage, std::ostream& terminal,
                                           int columns, Clock clock)
    : codePage_(codePage), terminal_(terminal), columns_(columns), clock_(std::move(clock)) {}

void TerminalProgressLine::converting(std::size_t done, std::size_t total,
                                      const std::string& source) {
  const std::chrono::steady_clock::time_point now = clock_();
  if (shown_ && now < nextUpdate_) return;
  nextUpdate_ = now + kUpdateEvery;
  const QString prefix = QStringLiteral("変換中 %1/%2: ").arg(done).arg(total);
  // The last column stays free: a line that fills it would wrap on some terminals.
  const std::u32string line = FittedLine(
      prefix.toStdU32String(), QString::fromStdString(source).toStdU32String(), columns_ - 1);
  terminal_ << kWipeLine << codePage_.fromUtf8(QString::fromStdU32String(line).toStdString())
            << std::flush;
  terminal_.clear();
  shown_ = true;
}

void TerminalProgressLine::stepAside() {
  if (!shown_) return;
  terminal_ << kWipeLine << std::flush;
  terminal_.clear();
  shown_ = false;
}

std::unique_ptr<RunProgress> MakeTerminalProgressLine(const CodePage& codePage) {
  return std::make_unique<TerminalProgressLine>(codePage, std::cerr, TerminalColumns(STDERR_FILENO),
                                                std::chrono::steady_clock::now);
}

}  // namespace folimor
