#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/faults/program_folder.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"

namespace folimor::testing {
namespace {

// A run that a warning kept from making any page (the template is missing, or is no file) ends
// with status 1, so that a script can tell; one that made its pages ends with 0, whatever it
// passed over.  Among what it passes over is a "*.txt" link to a FIFO in a book's folder: like
// any other thing that is no file, it is neither read nor an error that ends the run.
TEST(RunOutcome, TheStatusTellsWhetherAnyPageWasMade) {
  enum class Template { Present, Missing, Folder };
  const std::string warning = "警告\n雛形ﾌｧｲﾙを指定して下さい。\n";
  const struct {
    const char* name;
    Template modelFile;
    bool fifoAmongTheSources;
    int status;
    std::string err;
    std::set<std::string> pages;
  } cases[] = {
      {"template missing", Template::Missing, false, 1, warning + warning, {}},
      {"template is a folder", Template::Folder, false, 1, warning + warning, {}},
      {"a *.txt link to a FIFO in the book",
       Template::Present,
       true,
       0,
       "",
       {"ch01.html", "ch03.html"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramFolder program;
    const std::string modelFile = program.folder().file("template.html");
    if (c.modelFile != Template::Present) std::filesystem::remove(modelFile);
    if (c.modelFile == Template::Folder) std::filesystem::create_directory(modelFile);
    const TempFolder book;
    const TempFolder elsewhere;
    book.write("ch01.txt", "First\r\n");
    book.write("ch03.txt", "Third\r\n");
    if (c.fifoAmongTheSources) {
      const std::string fifo = MakeFifo(elsewhere.file("pipe"));
      ASSERT_EQ(symlink(fifo.c_str(), book.file("ch02.txt").c_str()), 0);
    }

    const ChildResult result = program.run({book.path()});

    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, c.status);
    EXPECT_EQ(result.err, c.err);
    std::set<std::string> pages;
    for (const std::string& name : book.entries()) {
      if (name.ends_with(".html")) pages.insert(name);
    }
    EXPECT_EQ(pages, c.pages);
  }
}

}  // namespace
}  // namespace folimor::testing
