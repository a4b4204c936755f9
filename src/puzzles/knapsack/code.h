// The code of item 13's stack search, as the trace lights it. (The
// recursive search that follows it has no run of its own.)
#pragma once

#include "teaching/code.h"

const teaching::Listing& knapsackCode();
