#include <gtest/gtest.h>

#include <map>

#include "platform/long_path_name.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

// Answers from a table of folder + name -> stored name, as a case-insensitive Windows volume
// would, and records each question.
class FakeDirectoryLookup : public DirectoryLookup {
 public:
  explicit FakeDirectoryLookup(std::map<std::string, std::string> entries)
      : entries_(std::move(entries)) {}

  std::optional<std::string> storedName(const std::string& folder,
                                        const std::string& name) override {
    asked_.push_back(folder + "|" + name);
    const auto entry = entries_.find(folder + name);
    if (entry == entries_.end()) return std::nullopt;
    return entry->second;
  }

  std::vector<std::string> asked_;

 private:
  std::map<std::string, std::string> entries_;
};

// "表" in CP932: its second byte is the byte of a backslash.
const std::string kHyou = "\x95\x5C";

TEST(LongPathNameTest, ExpandsWindowsPathsBelowTheRoot) {
  const CodePage utf8("UTF-8");
  const CodePage cp932("CP932");
  const struct {
    const CodePage& codePage;
    std::string path;
    std::map<std::string, std::string> entries;
    std::string expanded;
  } cases[] = {
      {utf8,
       "C:\\NOVELS~1\\CHAPTE~1.TXT",
       {{"C:\\NOVELS~1", "Novels 2006"}, {"C:\\Novels 2006\\CHAPTE~1.TXT", "chapter01.txt"}},
       "C:\\Novels 2006\\chapter01.txt"},
      {utf8, "c:\\novels\\chapter01.txt", {{"c:\\novels", "Novels"}}, "c:\\Novels\\chapter01.txt"},
      {utf8,
       "\\\\server\\share\\dir\\a.txt",
       {{"\\\\server\\share\\dir", "Dir"}, {"\\\\server\\share\\Dir\\a.txt", "A.txt"}},
       "\\\\server\\share\\Dir\\A.txt"},
      {utf8, "\\dir\\a.txt", {{"\\dir", "DIR"}}, "\\DIR\\a.txt"},
      {utf8, "C:a.txt", {{"C:a.txt", "A.TXT"}}, "C:A.TXT"},
      {utf8, "dir\\a.txt", {{"dir", "Dir"}, {"Dir\\a.txt", "a.TXT"}}, "Dir\\a.TXT"},
      {utf8, "C:\\x\\y\\z.txt", {}, "C:\\x\\y\\z.txt"},
      {utf8, "C:\\dir\\", {{"C:\\dir", "Dir"}}, "C:\\dir\\"},
      {utf8, "", {}, ""},
      {cp932,
       "C:\\" + kHyou + "\\a.txt",
       {{"C:\\" + kHyou, kHyou}, {"C:\\" + kHyou + "\\a.txt", "A.txt"}},
       "C:\\" + kHyou + "\\A.txt"},
  };
  for (const auto& c : cases) {
    FakeDirectoryLookup lookup(c.entries);
    const PathSyntax windows(PathSyntax::Style::Windows, c.codePage);
    EXPECT_EQ(ExpandLongPathName(c.path, windows, lookup), c.expanded) << c.path;
  }
}

TEST(LongPathNameTest, LooksUpEachComponentOnceFromTheRootOutwards) {
  const CodePage utf8("UTF-8");
  FakeDirectoryLookup lookup({});
  ExpandLongPathName("\\\\server\\share\\dir\\a.txt", PathSyntax(PathSyntax::Style::Windows, utf8),
                     lookup);
  EXPECT_EQ(lookup.asked_, (std::vector<std::string>{"\\\\|server", "\\\\server\\|share",
                                                     "\\\\server\\share\\|dir",
                                                     "\\\\server\\share\\dir\\|a.txt"}));
  FakeDirectoryLookup posixLookup({{"//srv", std::string("SRV")}});
  EXPECT_EQ(ExpandLongPathName("//srv/a.txt", PathSyntax::native(utf8), posixLookup),
            "//SRV/a.txt");
}

TEST(LongPathNameTest, KeepsNamesAsGivenOnACaseSensitiveFolder) {
  const CodePage utf8("UTF-8");
  const PathSyntax posix = PathSyntax::native(utf8);
  const testing::TempFolder folder;
  folder.write("Book/chapter01.txt", "text");
  CachingDirectoryLookup lookup;
  for (const std::string& path :
       {folder.file("Book/chapter01.txt"), folder.file("BOOK/chapter01.txt"),
        folder.file("Book/CHAPTER01.TXT"), folder.file("Missing/deeper/chapter01.txt"),
        folder.file("Book/"), std::string("/")}) {
    EXPECT_EQ(ExpandLongPathName(path, posix, lookup), path);
  }
}

}  // namespace
}  // namespace folimor
