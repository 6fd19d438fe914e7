#pragma once

#include <optional>
#include <string>

#include "platform/code_page.h"
#include "platform/file_identity.h"
#include "platform/file_replacement.h"

namespace folimor {

// The pages that one run writes.  Each page is written as it is converted, and all of them are
// put in place and on the disk together: in batches, and at the latest by putInPlace(), which
// the run calls before it reports, also after an error.  Failures throw Error with the
// conversion's messages, naming the page that failed; a failure to put pages in place adds a
// second line naming their folder or the first of them, since it concerns no single source.
class RunPages {
 public:
  explicit RunPages(const CodePage& codePage);

  void write(const std::string& outputPath, const ContentWriter& contents);

  // Called before `path` is read: a page of this run that is to replace it is put in place
  // first, so that the run reads what it wrote.  `existing` is the file that `path` names now,
  // when it names one.  True when pages were put in place.
  bool settle(const std::string& path, const std::optional<FileIdentity>& existing);

  // Puts every page written so far in place.  After a failure the pages before the one that
  // failed are in place; it and those after it are not.
  void putInPlace();

 private:
  [[noreturn]] void fail(WriteFailure failure, const std::string& outputPath,
                         std::string detail = {}) const;

  const CodePage& codePage_;
  ReplacementBatch batch_;
};

}  // namespace folimor
