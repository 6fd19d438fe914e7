#include "platform/path_syntax.h"

#include <gtest/gtest.h>

namespace folimor {
namespace {

const CodePage kUtf8("UTF-8");
const CodePage kCp932("CP932");
const PathSyntax kPosix(PathSyntax::Style::Posix, kUtf8);
const PathSyntax kWindows(PathSyntax::Style::Windows, kUtf8);
const PathSyntax kWindowsCp932(PathSyntax::Style::Windows, kCp932);

// "表" in CP932: its second byte is the byte of a backslash.
const std::string kHyou = "\x95\x5C";

TEST(PathSyntaxTest, SplitsAtTheLastWholeDelimiter) {
  const struct {
    const PathSyntax& syntax;
    std::string path, folder, file;
  } cases[] = {
      {kPosix, "/books/novel/ch01.txt", "/books/novel/", "ch01.txt"},
      {kPosix, "ch01.txt", "", "ch01.txt"},
      {kPosix, "/", "/", ""},
      {kPosix, "books/", "books/", ""},
      {kPosix, "C:\\a:b.txt", "", "C:\\a:b.txt"},
      {kWindows, "C:\\Novel\\ch01.txt", "C:\\Novel\\", "ch01.txt"},
      {kWindows, "C:ch01.txt", "C:", "ch01.txt"},
      {kWindows, "\\\\server\\share", "\\\\server\\", "share"},
      {kWindows, "a/b.txt", "", "a/b.txt"},
      {kWindowsCp932, "C:\\" + kHyou, "C:\\", kHyou},
      {kWindowsCp932, "C:\\" + kHyou + "\\a.txt", "C:\\" + kHyou + "\\", "a.txt"},
      // Not a double-byte character in UTF-8: the byte 5C is a backslash there.
      {kWindows, "C:\\" + kHyou, "C:\\" + kHyou, ""},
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
      {kPosix, "/", true},         {kPosix, "//", true},        {kPosix, "///", false},
      {kPosix, "/a/", false},      {kPosix, "", false},         {kPosix, "\\", false},
      {kWindows, "C:", true},      {kWindows, "c:\\", true},    {kWindows, "\\", true},
      {kWindows, "\\\\", true},    {kWindows, "C:\\\\", false}, {kWindows, "1:", false},
      {kWindows, "\\\\\\", false}, {kWindows, "/", false},      {kWindows, "C:\\a\\", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.syntax.isRoot(c.folder), c.isRoot) << c.folder;
}

TEST(PathSyntaxTest, EndsWithSeparatorOnlyForAWholeSeparatorCharacter) {
  EXPECT_TRUE(kWindows.endsWithSeparator("C:\\"));
  EXPECT_FALSE(kWindows.endsWithSeparator("C:"));
  EXPECT_FALSE(kWindows.endsWithSeparator(""));
  EXPECT_TRUE(kWindows.endsWithSeparator("C:\\" + kHyou));
  EXPECT_FALSE(kWindowsCp932.endsWithSeparator("C:\\" + kHyou));
  EXPECT_TRUE(kWindowsCp932.endsWithSeparator("C:\\" + kHyou + "\\"));
  EXPECT_TRUE(kPosix.endsWithSeparator("/a/"));
  EXPECT_FALSE(kPosix.endsWithSeparator("C:\\"));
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
      {kPosix, "/a.html", "/"},
      {kPosix, "//a.html", "//"},
      {kPosix, "/books/a.html", "/books"},
      {kPosix, "a.html", ""},
      {kWindows, "C:\\a.html", "C:\\"},
      {kWindows, "C:\\Novel\\a.html", "C:\\Novel"},
      {kWindows, "C:a.html", "C:"},
      {kWindows, "\\a.html", "\\"},
      {kWindowsCp932, "C:\\" + kHyou + "\\a.html", "C:\\" + kHyou},
  };
  for (const auto& c : cases) EXPECT_EQ(c.syntax.folderOf(c.path), c.folder) << c.path;
}

TEST(PathSyntaxTest, ReplacesOrAddsTheExtensionOfTheFileName) {
  const struct {
    const PathSyntax& syntax;
    std::string path, withHtml;
  } cases[] = {
      {kPosix, "/books/ch01.txt", "/books/ch01.html"},
      {kPosix, "/books.d/folimor", "/books.d/folimor.html"},
      {kPosix, "ch01.TXT", "ch01.html"},
      {kPosix, "/books/", "/books/.html"},
      {kWindows, "C:\\v.1\\ch01.txt", "C:\\v.1\\ch01.html"},
      {kWindows, "C:ch", "C:ch.html"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.syntax.withExtension(c.path, ".html"), c.withHtml);
}

}  // namespace
}  // namespace folimor
