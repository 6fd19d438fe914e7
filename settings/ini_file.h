#pragma once

#include <string>

namespace folimor {

// One value of an INI file: the bytes after the first "=" of the key's line, exactly as they
// stand; `defaultValue` for a missing file, section or key.  Names compare without letter case.
std::string ReadIniValue(const std::string& path, const std::string& section,
                         const std::string& key, const std::string& defaultValue);

// Writes one value, keeping every other line of the file as it stands; the change is on the disk
// and the old file never left short when this returns.  Throws Error "%s に書き込めません".
void WriteIniValue(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value);

}  // namespace folimor
