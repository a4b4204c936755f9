/*
 * Defines the one shared stack, which starts empty with ten slots.
 */
#include "stack/shared_stack.h"

SqStack<int> s(10);
