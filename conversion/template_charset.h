#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace folimor {

// The charset that an HTML template declares in its first <meta> tag that names one
// (<meta charset="utf-8"> or the http-equiv form, "text/html; charset=Shift_JIS"), as written.
std::optional<std::string> DeclaredCharset(std::string_view templateText);

}  // namespace folimor
