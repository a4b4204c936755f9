#include "apps/number_conversion.h"

// Not built yet: the menu loop only pauses after this choice.
void NumberConversion() {}
