#pragma once

#include <string>

#include "settings/plain_settings.h"

namespace folimor::testing {

// The window's three check boxes and the settings-file field, without a window.  The boxes start
// unticked and the field with "(unset)", a name no read gives, so a test sees what a read set.
class FakePreferenceControls : public PlainPreferenceControls {
 public:
  FakePreferenceControls() { setWqzFileName("(unset)"); }
};

}  // namespace folimor::testing
