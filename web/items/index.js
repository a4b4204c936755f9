// The registry of the demonstrations' panel entries: each file of this
// folder is one demonstration's (two for items 7 and 10, which share their
// drawing), and everything it exports is an entry. An entry: {items: [menu
// numbers], stacks: names the demonstration always has (empty when its run
// event leaves them out), quiet: stacks whose events neither take the
// highlight nor are said aloud, and functions that each return the fields
// they change: start(event) the demonstration's own fields at its run's
// start; stack(state, event) after a push, pop or clear has been replayed
// (`state` is the state before it); move(state, event); note(state, event);
// draw(state, body, kit, options) for the panel's view (panel/view.js makes
// the kit); and shown: {stack: value => text}, the values of a stack as the
// terminal writes them, where that is not as they are in the events
// (queens' columns and the maze's cells count from 1 there), for the
// drawing and the live region alike}. The entries know the stacks' lists
// (lib/stack_log.js) and nothing else of the page.
import * as characters from './characters.js';
import * as conversion from './conversion.js';
import * as expression from './expression.js';
import * as hanoi from './hanoi.js';
import * as knapsack from './knapsack.js';
import * as maze from './maze.js';
import * as palindromeNumbers from './palindrome_numbers.js';
import * as queens from './queens.js';
import * as stackCommands from './stack_commands.js';

const MODULES = [characters, conversion, expression, hanoi, knapsack, maze, palindromeNumbers, queens,
  stackCommands];

const BY_ITEM = new Map();
for (const entry of MODULES.flatMap((module) => Object.values(module))) {
  for (const item of entry.items) {
    if (BY_ITEM.has(item)) throw new Error('two panel entries for item ' + item);
    BY_ITEM.set(item, entry);
  }
}

// The entry of a menu item, or null.
export function entryOf(item) {
  return BY_ITEM.get(item) || null;
}

// The items that have an entry, in order.
export const ITEMS = [...BY_ITEM.keys()].sort((a, b) => a - b);
