#include "app/passed_over.h"

#include <sys/stat.h>

#include "platform/ascii_text.h"

namespace folimor {

std::optional<std::string> PassedOverReason(const std::string& path, bool folder,
                                            const PathSyntax& paths) {
  if (folder) return "ﾃｷｽﾄﾌｧｲﾙ(.txt)がありません: ";
  if (EqualIgnoringAsciiCase(PathSyntax::extension(paths.fileName(path)), ".txt")) {
    return std::nullopt;
  }
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return "見つかりません: ";
  return "ﾃｷｽﾄﾌｧｲﾙ(.txt)ではないため処理しません: ";
}

}  // namespace folimor
