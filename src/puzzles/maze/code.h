// The code of item 15, as the trace lights it: the search for the road,
// and its numbering.
#pragma once

#include "teaching/code.h"

const teaching::Listing& mazeSearchCode();
const teaching::Listing& mazeRoadCode();
