// The code of item 7, as the trace lights it.
#pragma once

#include "teaching/code.h"

const teaching::Listing& palindromeCode();
