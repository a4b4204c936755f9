#include "apps/palindrome_number.h"

// Not built yet: the menu loop only pauses after this choice.
void palindromeNumber() {}
