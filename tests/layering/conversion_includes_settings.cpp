// Must not compile: the conversion layer cannot see the settings layer above it.
#include "settings/settings_file.h"
