// The farewell screen of menu item 16.
#pragma once

// The bird, the verse and the farewell message.
void byebye();
// The bird on its branch; its first two lines are in the caller's colour.
void printBird();
