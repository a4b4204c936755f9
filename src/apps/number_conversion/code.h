// The code of item 8, as the trace lights it: the conversion through the
// value's terms, and the exact one of a number whose terms do not fit 32
// bits, built digit by digit and divided exactly.
#pragma once

#include "teaching/code.h"

const teaching::Listing& conversionCode();
const teaching::Listing& exactConversionCode();
