#include "tests/support/headless_runtime.h"
