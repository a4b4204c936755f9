// The code of item 14's two searches, as the trace lights it.
#pragma once

#include "teaching/code.h"

const teaching::Listing& queensRecursiveCode();
const teaching::Listing& queensStackCode();
