// Must not compile: the platform layer cannot see the program's layer above it.
#include "app/run_session.h"
