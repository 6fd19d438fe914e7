#include "conversion/run_pages.h"

#include "platform/error.h"

namespace folimor {

RunPages::RunPages(const CodePage& codePage) : codePage_(codePage) {}

void RunPages::write(const std::string& outputPath, const ContentWriter& contents) {
  const WriteResult result = batch_.stage(outputPath, contents);
  if (!result.ok()) fail(result.failure, outputPath);
  if (batch_.full()) putInPlace();
}

bool RunPages::settle(const std::string& path, const std::optional<FileIdentity>& existing) {
  if (!(existing ? batch_.replaces(*existing) : batch_.holds(path))) return false;
  putInPlace();
  return true;
}

void RunPages::putInPlace() {
  const CommitResult result = batch_.commit();
  if (!result.ok()) fail(result.failure, result.path);
}

void RunPages::fail(WriteFailure failure, const std::string& outputPath) const {
  if (failure == WriteFailure::Write) throw Error("ストリームへの書き込みエラー");
  throw Error("ファイル " + codePage_.toUtf8(outputPath) + " を作成できません");
}

}  // namespace folimor
