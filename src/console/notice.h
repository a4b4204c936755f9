// The shared answer to a rejected numeric entry, and the return-to-menu pause.
#pragma once

// Discards the rest of the line and writes the light aqua notice
// "\n\tInvalid. Please input again：", then restores the normal colour.
void showNotice();
// The yellow "Press ANY key" pause: drops lines typed ahead on a terminal,
// then waits for one character (or Ctrl-C).
void selection();
