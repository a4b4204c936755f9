#include "apps/bracket_matching.h"

// Not built yet: the menu loop only pauses after this choice.
void BracketMatching() {}
