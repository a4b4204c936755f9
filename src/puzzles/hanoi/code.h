// The code of item 11, as the trace lights it.
#pragma once

#include "teaching/code.h"

const teaching::Listing& hanoiCode();
