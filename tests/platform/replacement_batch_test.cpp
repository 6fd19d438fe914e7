#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "platform/file_replacement.h"
#include "tests/support/scoped_current_folder.h"
#include "tests/support/temp_folder.h"

namespace folimor {
namespace {

using Names = std::set<std::string>;

ContentWriter Bytes(std::string text) {
  return [text = std::move(text)](ContentSink& sink) { sink.put(text); };
}

class ReplacementBatchTest : public ::testing::Test {
 protected:
  testing::TempFolder folder_;
};

TEST_F(ReplacementBatchTest, FilesWaitBesideTheirTargetsUntilCommitPutsThemInPlaceInOrder) {
  folder_.write("a.html", "old a");
  ReplacementBatch batch;
  ASSERT_TRUE(batch.stage(folder_.file("a.html"), Bytes("new a")).ok());
  ASSERT_TRUE(batch.stage(folder_.file("b.html"), Bytes("first b")).ok());
  ASSERT_TRUE(batch.stage(folder_.file("b.html"), Bytes("second b")).ok());
  EXPECT_EQ(folder_.read("a.html"), "old a");
  EXPECT_FALSE(folder_.exists("b.html"));
  EXPECT_EQ(folder_.entries().size(), 4u);

  EXPECT_TRUE(batch.commit().ok());
  EXPECT_EQ(folder_.read("a.html"), "new a");
  EXPECT_EQ(folder_.read("b.html"), "second b");
  EXPECT_EQ(folder_.entries(), (Names{"a.html", "b.html"}));
  EXPECT_TRUE(batch.commit().ok());
}

TEST_F(ReplacementBatchTest, AFailedRenameKeepsTheFilesBeforeItAndDropsTheRest) {
  for (const char* name : {"a.html", "b.html", "c.html"}) folder_.write(name, "old");
  ReplacementBatch batch;
  for (const char* name : {"a.html", "b.html", "c.html"}) {
    ASSERT_TRUE(batch.stage(folder_.file(name), Bytes("new")).ok());
  }
  // b.html turns into a folder that holds a file, which no rename may replace.
  std::filesystem::remove(folder_.file("b.html"));
  folder_.write("b.html/kept", "x");

  const CommitResult result = batch.commit();
  EXPECT_EQ(result.failure, WriteFailure::Create);
  EXPECT_EQ(result.path, folder_.file("b.html"));
  EXPECT_EQ(folder_.read("a.html"), "new");
  EXPECT_EQ(folder_.read("c.html"), "old");
  EXPECT_EQ(folder_.entries(), (Names{"a.html", "b.html", "c.html"}));
}

TEST_F(ReplacementBatchTest, WhatWasNeverCommittedLeavesNoTrace) {
  folder_.write("a.html", "old");
  {
    ReplacementBatch batch;
    ASSERT_TRUE(batch.stage(folder_.file("a.html"), Bytes("new")).ok());
    ASSERT_TRUE(batch.stage(folder_.file("b.html"), Bytes("new")).ok());
    EXPECT_THROW(batch.stage(folder_.file("c.html"),
                             [](ContentSink& sink) {
                               sink.put("half");
                               throw std::bad_alloc();
                             }),
                 std::bad_alloc);
  }
  EXPECT_EQ(folder_.read("a.html"), "old");
  EXPECT_EQ(folder_.entries(), Names{"a.html"});
}

TEST_F(ReplacementBatchTest, KnowsItsTargetsUnderAnyNameThatLeadsToThem) {
  std::filesystem::create_directory(folder_.file("book"));
  symlink(folder_.file("book/page.html").c_str(), folder_.file("link.html").c_str());
  const testing::ScopedCurrentFolder inFolder(folder_.path());
  ReplacementBatch batch;
  EXPECT_FALSE(batch.holds("book/page.html"));
  ASSERT_TRUE(batch.stage(folder_.file("link.html"), Bytes("new")).ok());
  EXPECT_TRUE(batch.holds("book/page.html"));
  EXPECT_TRUE(batch.holds(folder_.file("book/../link.html")));
  EXPECT_FALSE(batch.holds("book/other.html"));
  ASSERT_TRUE(batch.commit().ok());
  EXPECT_FALSE(batch.holds("book/page.html"));
  EXPECT_EQ(folder_.read("book/page.html"), "new");
}

TEST_F(ReplacementBatchTest, IsFullAtExactlyItsFileBoundAndAtItsByteBound) {
  ReplacementBatch files;
  for (std::size_t file = 1; file < ReplacementBatch::kMostWaitingFiles; ++file) {
    ASSERT_TRUE(files.stage(folder_.file(std::to_string(file) + ".html"), Bytes("")).ok());
  }
  EXPECT_FALSE(files.full());
  ASSERT_TRUE(files.stage(folder_.file("last.html"), Bytes("")).ok());
  EXPECT_TRUE(files.full());

  ReplacementBatch bytes;
  const std::string piece(1 << 20, 'x');
  ASSERT_TRUE(bytes
                  .stage(folder_.file("large.html"),
                         [&piece](ContentSink& sink) {
                           for (std::uint64_t left = ReplacementBatch::kMostWaitingBytes - 1;
                                left > 0; left -= std::min<std::uint64_t>(left, piece.size())) {
                             sink.put(std::string_view(piece).substr(
                                 0, std::min<std::uint64_t>(left, piece.size())));
                           }
                         })
                  .ok());
  EXPECT_FALSE(bytes.full());
  ASSERT_TRUE(bytes.stage(folder_.file("one.html"), Bytes("x")).ok());
  EXPECT_TRUE(bytes.full());
}

}  // namespace
}  // namespace folimor
