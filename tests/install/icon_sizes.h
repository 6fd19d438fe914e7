#pragma once

#include <vector>

namespace folimor::testing {

// The sizes in pixels that both installs put the icon in, each in hicolor/NxN/apps.
inline const std::vector<int> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace folimor::testing
