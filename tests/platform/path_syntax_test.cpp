#include "platform/path_syntax.h"

#include <gtest/gtest.h>

namespace folimor {
namespace {

const CodePage utf8("UTF-8");
const CodePage cp932("CP932");
const PathSyntax posix(PathSyntax::Style::Posix, utf8);
const PathSyntax windows(PathSyntax::Style::Windows, utf8);
const PathSyntax windowsCp932(PathSyntax::Style::Windows, cp932);

// "表" in CP932: its second byte is the byte of a backslash.
const std::string kHyou = "\x95\x5C";

TEST(PathSyntaxTest, SplitsAtTheLastWholeDelimiter) {
  const struct {
    const PathSyntax& syntax;
    std::string path, folder, file;
  } cases[] = {
      {posix, "/books/novel/ch01.txt", "/books/novel/", "ch01.txt"},
      {posix, "ch01.txt", "", "ch01.txt"},
      {posix, "/", "/", ""},
      {posix, "books/", "books/", ""},
      {posix, "C:\\a:b.txt", "", "C:\\a:b.txt"},
      {windows, "C:\\Novel\\ch01.txt", "C:\\Novel\\", "ch01.txt"},
      {windows, "C:ch01.txt", "C:", "ch01.txt"},
      {windows, "\\\\server\\share", "\\\\server\\", "share"},
      {windows, "a/b.txt", "", "a/b.txt"},
      {windowsCp932, "C:\\" + kHyou, "C:\\", kHyou},
      {windowsCp932, "C:\\" + kHyou + "\\a.txt", "C:\\" + kHyou + "\\", "a.txt"},
      // Not a double-byte character in UTF-8: the byte 5C is a backslash there.
      {windows, "C:\\" + kHyou, "C:\\" + kHyou, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.syntax.folderPart(c.path), c.folder) << c.path;
    EXPECT_EQ(c.syntax.fileName(c.path), c.file) << c.path;
  }
}

TEST(PathSyntaxTest, TakesTheExtensionFromTheLastDot) {
  const struct {
    std::string fileName, extension, baseName;
  } cases[] = {
      {"chapter01.txt", ".txt", "chapter01"},
      {"vol.2-5.txt", ".txt", "vol.2-5"},
      {"README", "", "README"},
      {".txt", ".txt", ""},
      {"a.", ".", "a"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PathSyntax::extension(c.fileName), c.extension) << c.fileName;
    EXPECT_EQ(PathSyntax::baseName(c.fileName), c.baseName) << c.fileName;
  }
}

TEST(PathSyntaxTest, KnowsTheRootsOfEachStyle) {
  const struct {
    const PathSyntax& syntax;
    std::string folder;
    bool isRoot;
  } cases[] = {
      {posix, "/", true},         {posix, "//", true},        {posix, "///", false},
      {posix, "/a/", false},      {posix, "", false},         {posix, "\\", false},
      {windows, "C:", true},      {windows, "c:\\", true},    {windows, "\\", true},
      {windows, "\\\\", true},    {windows, "C:\\\\", false}, {windows, "1:", false},
      {windows, "\\\\\\", false}, {windows, "/", false},      {windows, "C:\\a\\", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.syntax.isRoot(c.folder), c.isRoot) << c.folder;
}

TEST(PathSyntaxTest, EndsWithSeparatorOnlyForAWholeSeparatorCharacter) {
  EXPECT_TRUE(windows.endsWithSeparator("C:\\"));
  EXPECT_FALSE(windows.endsWithSeparator("C:"));
  EXPECT_FALSE(windows.endsWithSeparator(""));
  EXPECT_TRUE(windows.endsWithSeparator("C:\\" + kHyou));
  EXPECT_FALSE(windowsCp932.endsWithSeparator("C:\\" + kHyou));
  EXPECT_TRUE(windowsCp932.endsWithSeparator("C:\\" + kHyou + "\\"));
  EXPECT_TRUE(posix.endsWithSeparator("/a/"));
  EXPECT_FALSE(posix.endsWithSeparator("C:\\"));
}

// A three-byte EUC-JP character ends before the backslash; the second byte of a GB18030
// two-byte character may be one.
TEST(PathSyntaxTest, DelimitersFollowTheCharactersOfMultiLengthSets) {
  const CodePage eucJp("EUC-JP");
  const CodePage gb18030("GB18030");
  const PathSyntax windowsEucJp(PathSyntax::Style::Windows, eucJp);
  const PathSyntax windowsGb18030(PathSyntax::Style::Windows, gb18030);
  const std::string kanji3 = "\x8F\xB0\xA1";
  EXPECT_TRUE(windowsEucJp.endsWithSeparator("C:\\" + kanji3 + "\\"));
  EXPECT_EQ(windowsEucJp.fileName("C:\\" + kanji3 + "\\a.txt"), "a.txt");
  EXPECT_FALSE(windowsGb18030.endsWithSeparator("C:\\\x81\x30\x81\\"));
  EXPECT_EQ(windowsGb18030.fileName("C:\\\x81\x30\x81\x30\\a.txt"), "a.txt");
  EXPECT_EQ(windowsGb18030.fileName("C:\\\x81\\a.txt"), "\x81\\a.txt");
}

TEST(PathSyntaxTest, GivesTheFolderOfAPathKeepingRootSeparators) {
  const struct {
    const PathSyntax& syntax;
    std::string path, folder;
  } cases[] = {
      {posix, "/a.html", "/"},
      {posix, "//a.html", "//"},
      {posix, "/books/a.html", "/books"},
      {posix, "a.html", ""},
      {windows, "C:\\a.html", "C:\\"},
      {windows, "C:\\Novel\\a.html", "C:\\Novel"},
      {windows, "C:a.html", "C:"},
      {windows, "\\a.html", "\\"},
      {windowsCp932, "C:\\" + kHyou + "\\a.html", "C:\\" + kHyou},
  };
  for (const auto& c : cases) EXPECT_EQ(c.syntax.folderOf(c.path), c.folder) << c.path;
}

TEST(PathSyntaxTest, ReplacesOrAddsTheExtensionOfTheFileName) {
  const struct {
    const PathSyntax& syntax;
    std::string path, withHtml;
  } cases[] = {
      {posix, "/books/ch01.txt", "/books/ch01.html"},
      {posix, "/books.d/folimor", "/books.d/folimor.html"},
      {posix, "ch01.TXT", "ch01.html"},
      {posix, "/books/", "/books/.html"},
      {windows, "C:\\v.1\\ch01.txt", "C:\\v.1\\ch01.html"},
      {windows, "C:ch", "C:ch.html"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.syntax.withExtension(c.path, ".html"), c.withHtml);
}

}  // namespace
}  // namespace folimor
