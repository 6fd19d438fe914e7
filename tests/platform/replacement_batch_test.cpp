#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/file_replacement.h"
#include "tests/support/current_folder.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using Names = std::set<std::string>;

ContentWriter Bytes(std::string text) {
  return [text = std::move(text)](ContentSink& sink) { sink.put(text); };
}

// A process id that no running process has: a child's, once the child has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

class ReplacementBatchTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
};

TEST_F(ReplacementBatchTest, FilesWaitBesideTheirTargetsUntilCommitPutsThemInPlaceInOrder) {
  folder.write("a.html", "old a");
  ReplacementBatch batch;
  ASSERT_TRUE(batch.stage(folder.file("a.html"), Bytes("new a")).ok());
  ASSERT_TRUE(batch.stage(folder.file("b.html"), Bytes("first b")).ok());
  ASSERT_TRUE(batch.stage(folder.file("b.html"), Bytes("second b")).ok());
  EXPECT_EQ(folder.read("a.html"), "old a");
  EXPECT_FALSE(folder.exists("b.html"));
  EXPECT_EQ(folder.entries().size(), 4u);

  EXPECT_TRUE(batch.commit().ok());
  EXPECT_EQ(folder.read("a.html"), "new a");
  EXPECT_EQ(folder.read("b.html"), "second b");
  EXPECT_EQ(folder.entries(), (Names{"a.html", "b.html"}));
  EXPECT_TRUE(batch.commit().ok());
}

TEST_F(ReplacementBatchTest, AFailedRenameKeepsTheFilesBeforeItAndDropsTheRest) {
  for (const char* name : {"a.html", "b.html", "c.html"}) folder.write(name, "old");
  ReplacementBatch batch;
  for (const char* name : {"a.html", "b.html", "c.html"}) {
    ASSERT_TRUE(batch.stage(folder.file(name), Bytes("new")).ok());
  }
  // b.html turns into a folder that holds a file, which no rename may replace.
  std::filesystem::remove(folder.file("b.html"));
  folder.write("b.html/kept", "x");

  const CommitResult result = batch.commit();
  EXPECT_EQ(result.failure, WriteFailure::Create);
  EXPECT_EQ(result.path, folder.file("b.html"));
  EXPECT_EQ(folder.read("a.html"), "new");
  EXPECT_EQ(folder.read("c.html"), "old");
  EXPECT_EQ(folder.entries(), (Names{"a.html", "b.html", "c.html"}));
}

TEST_F(ReplacementBatchTest, WhatWasNeverCommittedLeavesNoTrace) {
  folder.write("a.html", "old");
  {
    ReplacementBatch batch;
    ASSERT_TRUE(batch.stage(folder.file("a.html"), Bytes("new")).ok());
    ASSERT_TRUE(batch.stage(folder.file("b.html"), Bytes("new")).ok());
    EXPECT_THROW(batch.stage(folder.file("c.html"),
                             [](ContentSink& sink) {
                               sink.put("half");
                               throw std::bad_alloc();
                             }),
                 std::bad_alloc);
  }
  EXPECT_EQ(folder.read("a.html"), "old");
  EXPECT_EQ(folder.entries(), Names{"a.html"});
}

TEST_F(ReplacementBatchTest, WritingATargetRemovesWhatAnEndedProcessLeftBesideIt) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(getppid());
  const std::string endedLeftover = ".a.html." + ended + "-0123abcd.tmp";
  const Names kept = {".a.html." + running + "-0123abcd.tmp",  // its process still runs
                      ".b.html." + ended + "-0123abcd.tmp",    // another target's
                      ".a.html.tmp", "a.html." + ended + "-0123abcd.tmp"};
  folder.write(endedLeftover, "left by a killed run");
  for (const std::string& name : kept) folder.write(name, "not ours to remove");

  ASSERT_TRUE(ReplaceFileContents(folder.file("a.html"), "new").ok());

  Names expected = kept;
  expected.insert("a.html");
  EXPECT_EQ(folder.entries(), expected);
}

TEST_F(ReplacementBatchTest, KnowsItsTargetsUnderAnyNameThatLeadsToThem) {
  std::filesystem::create_directory(folder.file("book"));
  symlink(folder.file("book/page.html").c_str(), folder.file("link.html").c_str());
  const testing::CurrentFolder inFolder(folder.path());
  ReplacementBatch batch;
  EXPECT_FALSE(batch.holds("book/page.html"));
  ASSERT_TRUE(batch.stage(folder.file("link.html"), Bytes("new")).ok());
  EXPECT_TRUE(batch.holds("book/page.html"));
  EXPECT_TRUE(batch.holds(folder.file("book/../link.html")));
  EXPECT_FALSE(batch.holds("book/other.html"));
  ASSERT_TRUE(batch.commit().ok());
  EXPECT_FALSE(batch.holds("book/page.html"));
  EXPECT_EQ(folder.read("book/page.html"), "new");
}

}  // namespace
}  // namespace folimor
