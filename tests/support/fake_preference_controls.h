#pragma once

#include <string>

#include "settings/plain_settings.h"

namespace folimor::testing {

// The window's two check boxes, the settings-file field and the notation choice, without a window.
// The boxes start unticked, the notation at none and the field with "(unset)", a name no read
// gives, so a test sees what a read set.
class FakePreferenceControls : public PlainPreferenceControls {
 public:
  FakePreferenceControls() { setWqzFileName("(unset)"); }
};

}  // namespace folimor::testing
