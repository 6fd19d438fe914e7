#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/faults/chapters.h"
#include "tests/faults/program_folder.h"
#include "tests/faults/small_disk.h"
#include "tests/faults/strace.h"
#include "tests/support/temp_folder.h"

namespace folimor::testing {
namespace {

// The program's start (whose process is the main thread's), and every call that writes, flushes
// or renames.
constexpr const char* kWrittenOrFlushed =
    "execve,write,pwrite64,fsync,fdatasync,syncfs,rename,renameat,renameat2";

// The book's folder on `disk`: `chapters` sources, each with an old page, in `folder`.
std::vector<std::string> WriteBook(const SmallDisk& disk, const std::string& folder, int chapters) {
  std::vector<std::string> sources;
  for (int number = 1; number <= chapters; ++number) {
    sources.push_back(
        disk.folder().write(folder + "/" + ChapterName(number, ".txt"), ChapterText(number, 3000)));
    disk.folder().write(folder + "/" + ChapterName(number, ".html"), OldPageText(number, 2000));
  }
  return sources;
}

// The calls of the program's main thread, the process that the log starts with.
std::vector<TracedCall> MainThreadCalls(const std::string& log) {
  std::vector<TracedCall> calls = ReadTrace(log);
  if (calls.empty()) return calls;
  const pid_t main = calls.front().process;
  std::erase_if(calls, [main](const TracedCall& call) { return call.process != main; });
  return calls;
}

bool IsFlush(const TracedCall& call) {
  return call.name == "fsync" || call.name == "fdatasync" || call.name == "syncfs";
}

// The path that the call's first argument, a descriptor, is open on.
std::string DescriptorPath(const TracedCall& call) {
  const std::size_t open = call.line.find('<');
  return call.line.substr(open + 1, call.line.find('>', open) - open - 1);
}

// The first quoted argument of the call.
std::string FirstPath(const TracedCall& call) {
  const std::size_t open = call.line.find('"');
  return call.line.substr(open + 1, call.line.find('"', open + 1) - open - 1);
}

// Every page's new bytes reach the disk after they are written and before the page is renamed
// into place, through one flush for the whole batch (the file system's, or the file's own for a
// batch of one), and the folder, which holds the renames, after the last rename and before the
// report shows: a power cut after the report can take no page back.  Watched on a real run.
TEST(Flush, EveryPageIsFlushedBeforeItsRenameAndItsFolderBeforeTheReport) {
  if (const std::string why = WhyStraceCannotRun(); !why.empty()) GTEST_SKIP() << why;
  const ProgramFolder program;
  for (const int chapters : {1, 5}) {
    SCOPED_TRACE(std::to_string(chapters) + " pages");
    const SmallDisk disk(4 * 1024 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNotMounted();
    const std::vector<std::string> sources = WriteBook(disk, "book", chapters);
    const std::string book = disk.folder().file("book");
    const TempFolder logs;
    const ChildResult result =
        program.run(sources, std::nullopt, Tracing(logs.file("log"), kWrittenOrFlushed));
    ASSERT_EQ(result.exitCode, 0) << result.err;

    const std::vector<TracedCall> calls = MainThreadCalls(logs.file("log"));
    std::size_t lastRename = 0;
    int pagesRenamed = 0;
    for (std::size_t index = 0; index < calls.size(); ++index) {
      if (!calls[index].name.starts_with("rename")) continue;
      const std::string temporary = FirstPath(calls[index]);
      SCOPED_TRACE(calls[index].line);
      std::optional<std::size_t> lastWrite;
      for (std::size_t before = 0; before < index; ++before) {
        const TracedCall& call = calls[before];
        if ((call.name == "write" || call.name == "pwrite64") &&
            DescriptorPath(call) == temporary) {
          lastWrite = before;
        }
      }
      ASSERT_TRUE(lastWrite) << "no write into the page's new file";
      const bool flushed =
          std::any_of(calls.begin() + static_cast<long>(*lastWrite),
                      calls.begin() + static_cast<long>(index), [&](const TracedCall& call) {
                        return (call.name == "syncfs" && DescriptorPath(call).starts_with(book)) ||
                               (IsFlush(call) && DescriptorPath(call) == temporary);
                      });
      EXPECT_TRUE(flushed) << "the page's bytes are not flushed between its write and its rename";
      lastRename = index;
      ++pagesRenamed;
    }
    EXPECT_EQ(pagesRenamed, chapters);
    const long pageFlushes = std::count_if(calls.begin(), calls.end(), [&](const TracedCall& call) {
      return IsFlush(call) && DescriptorPath(call) != book;
    });
    EXPECT_EQ(pageFlushes, 1) << "one flush for the batch";
    const auto folderFlush = std::find_if(calls.begin(), calls.end(), [&](const TracedCall& call) {
      return call.name == "fsync" && DescriptorPath(call) == book;
    });
    const auto report = std::find_if(calls.begin(), calls.end(), [](const TracedCall& call) {
      return call.name == "write" && call.line.starts_with("write(1<");
    });
    ASSERT_NE(folderFlush, calls.end()) << "the folder is never flushed";
    ASSERT_NE(report, calls.end()) << "no report";
    EXPECT_GT(folderFlush - calls.begin(), static_cast<long>(lastRename));
    EXPECT_LT(folderFlush, report);
  }
}

// A flush or a rename that fails is reported with the message of a failed write or creation,
// and a second line naming the folder, or the page, that it concerns, not the source being
// converted; a full disk says so.  The pages of the batch stay old and whole.
TEST(Flush, AFailureToPutPagesInPlaceNamesTheirFolderOrPage) {
  if (const std::string why = WhyStraceCannotRun(); !why.empty()) GTEST_SKIP() << why;
  const struct {
    const char* name;
    const char* injection;
    std::vector<std::string> folders;  // one chapter in each
    std::string message;               // %p: the first page; %2: the second
    std::string detail;                // %f: the first page's folder
    int newPages;
  } cases[] = {
      {"the batch's flush fails",
       "syncfs:error=EIO",
       {"book", "book", "book"},
       "ストリームへの書き込みエラー.",
       "書き出し中のﾌｫﾙﾀﾞ: %f",
       0},
      {"the disk is found full at the flush",
       "syncfs:error=ENOSPC",
       {"book", "book"},
       "ストリームへの書き込みエラー.",
       "書き出し中のﾌｫﾙﾀﾞ: %f (ディスクがいっぱいです)",
       0},
      {"a batch of one page fails its flush",
       "fsync:error=EIO:when=1",
       {"book"},
       "ストリームへの書き込みエラー.",
       "書き出し中のﾌｫﾙﾀﾞ: %f",
       0},
      {"a flush for pages in two folders fails",
       "syncfs:error=EIO",
       {"book", "notes"},
       "ストリームへの書き込みエラー.",
       "書き出し中のﾍﾟｰｼﾞ: %p",
       0},
      {"the second rename fails",
       "rename:error=EIO:when=2",
       {"book", "book", "book"},
       "ファイル %2 を作成できません.",
       "書き出し中のﾍﾟｰｼﾞ: %2",
       1},
  };
  const ProgramFolder program;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SmallDisk disk(4 * 1024 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNotMounted();
    std::vector<std::string> sources;
    std::vector<std::string> pages;
    for (std::size_t index = 0; index < c.folders.size(); ++index) {
      const int number = static_cast<int>(index) + 1;
      const std::string folder = c.folders[index] + "/";
      sources.push_back(
          disk.folder().write(folder + ChapterName(number, ".txt"), ChapterText(number, 300)));
      pages.push_back(
          disk.folder().write(folder + ChapterName(number, ".html"), OldPageText(number, 500)));
    }
    const auto filled = [&](std::string text) {
      for (const auto& [mark, path] : {std::pair{"%p", pages[0]},
                                       {"%2", pages.size() > 1 ? pages[1] : ""},
                                       {"%f", disk.folder().file(c.folders[0])}}) {
        if (const std::size_t at = text.find(mark); at != std::string::npos) {
          text.replace(at, 2, path);
        }
      }
      return text;
    };

    const ChildResult result = program.run(sources, std::nullopt, Injecting(c.injection));

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Folimor ver1.1\n" + filled(c.message) + "\n" + filled(c.detail) + "\n");
    for (std::size_t index = 0; index < pages.size(); ++index) {
      const int number = static_cast<int>(index) + 1;
      const std::string page = ReadBytes(pages[index]);
      if (number <= c.newPages) {
        EXPECT_TRUE(IsWrittenPage(page, number)) << number << ": " << PageSummary(page);
      } else {
        EXPECT_TRUE(page == OldPageText(number, 500)) << number << ": " << PageSummary(page);
      }
    }
    for (const std::string& folder : c.folders) {
      for (const std::string& name : FolderEntries(disk.folder().file(folder))) {
        EXPECT_FALSE(name.starts_with(".")) << folder << "/" << name << " was left behind";
      }
    }
  }
}

}  // namespace
}  // namespace folimor::testing
