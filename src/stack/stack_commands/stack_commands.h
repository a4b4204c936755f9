// Menu items 1 to 6: operate the demonstration stack `s` by hand.
#pragma once

// How many values createStack pushes: 60.
extern const int initNum;

void createStack();  // 1: push 1..initNum on top of what s holds
void showStack();    // 2
void push();         // 3: read a number and push it
void pop();          // 4
void getTop();       // 5
void clear();        // 6

namespace teaching {
struct Demonstration;
}

// The demonstration as a whole: its menu choices, its questions, its page entry.
const teaching::Demonstration& stackCommandsDemonstration();
