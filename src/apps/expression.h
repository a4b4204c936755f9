// Menu item 12: evaluates typed arithmetic expressions with an operator stack
// `opter` and an operand stack `opval`, until one evaluates to 0.
#pragma once

// The table position of `ch`: + - * / ( ) # are 1 to 7, anything else 0.
int Index(char ch);
// The precedence of `ch1` on top of `opter` against `ch2` just read: '<' push
// `ch2`, '>' reduce, '=' a closing pair, 'x' impossible (also for any
// character outside the table).
char Compare(char ch1, char ch2);
// `ch` (+ - * /) applied to the left and the right operand (IEEE division).
double Calculate(char ch, double left, double right);

// Reads one expression through the input layer, character by character, and
// returns its value, which it leaves on top of `opval`. Invalid characters
// get a notice and are skipped. A missing operand counts as 0; a line that
// yields no value of its own gives the value an earlier line left on top of
// `opval`, or 0 (pushed) when `opval` is empty.
double GetValue();

// The dialogue: evaluates expressions until one has the value 0.
void Expression();
