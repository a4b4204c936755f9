/*
 * Gives callers the maze menu item's entry point alone.
 */
#pragma once

void Maze();
