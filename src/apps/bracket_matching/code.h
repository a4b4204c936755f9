// The code of item 10, as the trace lights it.
#pragma once

#include "teaching/code.h"

const teaching::Listing& bracketsCode();
