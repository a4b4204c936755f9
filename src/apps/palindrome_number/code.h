// The code of item 9, as the trace lights it.
#pragma once

#include "teaching/code.h"

const teaching::Listing& palindromeNumberCode();
