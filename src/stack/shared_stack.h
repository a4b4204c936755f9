// The demonstration stack `s`: the stack that menu items 1 to 6 operate by
// hand, and the scratch stack of palindromes, bracket matching and the
// knapsack, which leave it empty.
#pragma once

#include "stack/sqstack.h"

extern SqStack<int> s;
