/*
 * Stages each page in a batch, and commits the batch when it is full, when a path about to be read
 * is waiting in it, or when putInPlace is called. Failures of either step end in fail, which
 * throws.
 */
#include "conversion/run_pages.h"

#include <cerrno>
#include <utility>

#include "platform/error.h"

namespace folimor {

namespace {

// The folder of a page as it was given, without its last "/" unless that is all of it; "." for
// a page given without a folder.
std::string FolderOf(const std::string& page) {
  const std::size_t slash = page.rfind('/');
  if (slash == std::string::npos) return ".";
  // For "/a.html" the slash is at 0, and "/" is kept instead of an empty name.
  return page.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

RunPages::RunPages(const CodePage& codePage) : codePage_(codePage) {}

void RunPages::write(const std::string& outputPath, const ContentWriter& contents) {
  const WriteResult result = batch_.stage(outputPath, contents);
  if (!result.ok()) fail(result.failure, outputPath);
  if (batch_.full()) putInPlace();
}

bool RunPages::settle(const std::string& path, const std::optional<FileIdentity>& existing) {
  // A file that exists is looked up by its identity, not by how its path is spelled; without one,
  // the path is all there is to compare.
  if (!(existing ? batch_.replaces(*existing) : batch_.holds(path))) return false;
  putInPlace();
  return true;
}

void RunPages::putInPlace() {
  const CommitResult result = batch_.commit();
  if (result.ok()) return;
  std::string detail = result.wholeFolder
                           ? "書き出し中のﾌｫﾙﾀﾞ: " + codePage_.toUtf8(FolderOf(result.path))
                           : "書き出し中のﾍﾟｰｼﾞ: " + codePage_.toUtf8(result.path);
  // A full disk and a used-up quota get the same hint.
  if (result.posixErrno == ENOSPC || result.posixErrno == EDQUOT) {
    detail += " (ディスクがいっぱいです)";
  }
  fail(result.failure, result.path, std::move(detail));
}

void RunPages::fail(WriteFailure failure, const std::string& outputPath, std::string detail) const {
  // A write failure leaves the page out of its message; the other failures name it there.
  if (failure == WriteFailure::Write) {
    throw Error("ストリームへの書き込みエラー", std::move(detail));
  }
  throw Error("ファイル " + codePage_.toUtf8(outputPath) + " を作成できません", std::move(detail));
}

}  // namespace folimor
