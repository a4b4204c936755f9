#include "apps/palindrome_string.h"

// Not built yet: the menu loop only pauses after this choice.
void palindromeString() {}
