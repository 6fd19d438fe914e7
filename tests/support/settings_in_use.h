#pragma once

#include <string>
#include <string_view>

#include "tests/support/temp_folder.h"

namespace folimor::testing {

// Writes a template, template.html, into `folder`, and beside it the settings file in use,
// default.wqz, that names it with %BODY% as the body's label, followed by `extraLines`.
inline void WriteSettingsInUse(const TempFolder& folder,
                               std::string_view templateText = "<html>%BODY%</html>",
                               const std::string& extraLines = "") {
  folder.write("template.html", templateText);
  folder.write("default.wqz", "[Pattern]\r\nModelFile=" + folder.file("template.html") +
                                  "\r\nBody=%BODY%\r\n" + extraLines);
}

}  // namespace folimor::testing
