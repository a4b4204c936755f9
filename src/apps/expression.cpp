#include "apps/expression.h"

// Not built yet: the menu loop only pauses after this choice.
void Expression() {}
