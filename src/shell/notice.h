// The shared answer to a rejected numeric entry, and the return-to-menu pause.
#pragma once

// Discards the rest of the line and writes the light aqua notice
// "\n\tInvalid. Please input again：", then restores the normal colour.
void showNotice();
// The yellow "Press ANY key" pause; waits for one character.
void selection();
