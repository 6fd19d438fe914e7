#pragma once

#include <string>

namespace folimor {

// What a conversion tells the user besides its errors.  The run that calls it decides how.
class ConversionNotices {
 public:
  virtual ~ConversionNotices() = default;
  // The template is missing, so the source is passed over.
  virtual void templateMissing() = 0;
  // A warning that does not stop the run: one line (UTF-8) that names the file it concerns.
  virtual void runWarning(const std::string& line) = 0;
};

}  // namespace folimor
