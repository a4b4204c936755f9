// The code of item 12, as the trace lights it.
#pragma once

#include "teaching/code.h"

const teaching::Listing& expressionCode();
