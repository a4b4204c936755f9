// The code of items 1-6, as the trace lights it: the stack's push with its
// growth, pop, get top and clear.
#pragma once

#include "teaching/code.h"

const teaching::Listing& pushCode();
const teaching::Listing& popCode();
const teaching::Listing& getTopCode();
const teaching::Listing& clearCode();
