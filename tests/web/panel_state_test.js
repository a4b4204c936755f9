// The stack panel's state (web/panel/state.js, with the demonstrations'
// entries of web/items/ and their registry) after hand-written trace events
// of format 2, one line per event as the program sends them.
//   node --test tests/web/panel_state_test.js
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';

import * as PanelState from '../../web/panel/state.js';
import * as Log from '../../web/lib/stack_log.js';
import * as Events from '../../web/lib/events.js';
import { entryOf } from '../../web/items/index.js';

// The state, its stacks' lists and what the events say, as one.
const State = { ...PanelState, ...Log, ...Events };
const ITEMS = new URL('../../web/items/', import.meta.url);

test('the registry has the entries of every file of web/items/, one for each item', async () => {
  const files = fs.readdirSync(ITEMS).filter((f) => f.endsWith('.js') && f !== 'index.js').sort();
  assert.ok(files.length >= 9, files.join(' '));
  const items = [];
  for (const file of files) {
    const entries = Object.values(await import(new URL(file, ITEMS)));
    assert.ok(entries.length > 0, file + ' has no entry');
    for (const entry of entries) {
      for (const item of entry.items) {
        assert.equal(entryOf(item), entry, file + ': item ' + item);
        items.push(item);
      }
    }
  }
  // Every demonstration of the menu that draws stacks, once.
  assert.deepEqual(items.sort((a, b) => a - b), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15]);
});

// The states after each line of `text` (one JSON event per line).
function states(text) {
  const out = [];
  let state = null;
  for (const line of text.trim().split('\n')) {
    state = State.next(state, JSON.parse(line));
    out.push(state);
  }
  return out;
}

// The stacks named, bottom first.
const stacks = (state, ...names) => names.map((name) => State.stackOf(state, name));

test('every stack replays the pushes, pops and clears on the run\'s stacks, and a run starts afresh', () => {
  const all = states(`
{"item":12,"run":4,"step":1,"event":"run","version":2,"title":"expression 3*(7-2)","stacks":{"opter":[],"opval":[]},"line":"3*(7-2)"}
{"item":12,"run":4,"step":2,"event":"push","stack":"opter","value":"#"}
{"item":12,"run":4,"step":3,"event":"push","stack":"opval","value":3}
{"item":12,"run":4,"step":4,"event":"note","read":"3","action":"push operand 3","text":"   1  [#]  []  3  push operand 3"}
{"item":12,"run":4,"step":5,"event":"push","stack":"opter","value":"*"}
{"item":12,"run":4,"step":6,"event":"pop","stack":"opter","value":"*"}
{"item":12,"run":5,"step":1,"event":"run","version":2,"title":"expression 1","stacks":{"opter":[],"opval":[7]},"line":"1"}
`);
  const expected = [
    [[], []], [['#'], []], [['#'], [3]], [['#'], [3]], [['#', '*'], [3]], [['#'], [3]], [[], [7]],
  ];
  all.forEach((state, i) => {
    assert.deepEqual(stacks(state, 'opter', 'opval'), expected[i], 'after event ' + (i + 1));
  });
  assert.deepEqual(State.stacksOf(all[4]), { opter: ['#', '*'], opval: [3] });
  assert.deepEqual(State.topOf(all[4], 'opter', 1), ['*']);
  assert.equal(State.depthOf(all[4], 'opter'), 2);
  assert.equal(all[3].read, '3');
  assert.equal(all[3].action, 'push operand 3');
  assert.equal(all[3].text, '   1  [#]  []  3  push operand 3');
  assert.equal(all[4].text, all[3].text, 'a step without words keeps the last line');
  assert.deepEqual(all[5].last, { kind: 'pop', stack: 'opter', value: '*' });
  assert.equal(all[6].run, 5);
  assert.equal(all[6].read, null);
  // Nothing is changed in place: the earlier states are as they were.
  assert.deepEqual(stacks(all[1], 'opval'), [[]]);
  assert.equal(all[2].last.kind, 'push');
  // A pop shares the stack below it with the state before the push.
  assert.equal(all[5].stacks.opter, all[3].stacks.opter);
});

test('a clear empties its stack; a stack the run event left out starts empty', () => {
  const all = states(`
{"item":13,"run":1,"step":1,"event":"run","version":2,"title":"knapsack","stacks":{},"items":[1,8],"capacity":10}
{"item":13,"run":1,"step":2,"event":"push","stack":"s","value":1,"volume":1}
{"item":13,"run":1,"step":3,"event":"push","stack":"s","value":8,"volume":9}
{"item":13,"run":1,"step":4,"event":"clear","stack":"s"}
{"item":13,"run":1,"step":5,"event":"pop","stack":"s","value":1}
`);
  assert.deepEqual(all.map((s) => State.stackOf(s, 's')), [[], [1], [1, 8], [], []]);
  assert.deepEqual(all[3].last, { kind: 'clear', stack: 's', value: undefined });
});

test('events before any run, of another run, and unknown kinds change nothing', () => {
  const run = '{"item":3,"run":2,"step":1,"event":"run","version":2,"title":"push","stacks":{"s":[1]},"capacity":{"s":10}}';
  assert.equal(State.next(null, JSON.parse('{"item":3,"run":2,"step":2,"event":"push","stack":"s","value":1}')), null);
  const start = State.next(null, JSON.parse(run));
  assert.equal(State.next(start, JSON.parse('{"item":3,"run":1,"step":9,"event":"pop","stack":"s","value":1}')), start);
  assert.equal(State.next(start, null), start);
  const odd = State.next(start, JSON.parse('{"item":3,"run":2,"step":2,"event":"sing","text":"la"}'));
  assert.deepEqual(State.stacksOf(odd), State.stacksOf(start));
  assert.equal(odd.text, 'la');
  assert.equal(odd.step, 2);
});

test('a question of the quiz comes before its step and changes nothing drawn', () => {
  const all = states(`
{"item":12,"run":1,"step":1,"event":"run","version":2,"title":"expression 3*(7-2)","stacks":{"opter":[],"opval":[]},"line":"3*(7-2)"}
{"item":12,"run":1,"step":2,"event":"push","stack":"opter","value":"#"}
{"item":12,"run":1,"step":3,"event":"push","stack":"opval","value":3}
{"item":12,"run":1,"step":4,"event":"note","read":"3","action":"push operand 3","text":"   1  [#]  []  3  push operand 3"}
{"item":12,"run":1,"step":5,"event":"note","question":"top #, read *: push, reduce or pair? (< > =)","choices":["<",">","="]}
{"item":12,"run":1,"step":6,"event":"push","stack":"opter","value":"*"}
{"item":12,"run":1,"step":7,"event":"note","read":"*","action":"push *","text":"   2  [#]  [3]  *  push *"}
`);
  // The very state of the step before: Back and Forward see no step of its own.
  assert.equal(all[4], all[3]);
  assert.deepEqual([...stacks(all[4], 'opter', 'opval'), all[4].lines], [['#'], [3], 1]);
  assert.deepEqual([...stacks(all[6], 'opter'), all[6].action, all[6].lines], [['#', '*'], 'push *', 2]);
  assert.equal(State.isQuestion(JSON.parse('{"event":"note","question":"pop: which value comes off?","choices":[]}')), true);
  assert.equal(State.isQuestion(JSON.parse('{"event":"note","read":"3"}')), false);
  assert.equal(State.isQuestion(JSON.parse('{"event":"push","question":"x"}')), false);
});

test('s of the stack commands: its capacity grows by ten slots', () => {
  const all = states(`
{"item":3,"run":1,"step":1,"event":"run","version":2,"title":"push 11","stacks":{"s":[1,2,3,4,5,6,7,8,9,10]},"capacity":{"s":10}}
{"item":3,"run":1,"step":2,"event":"grow","stack":"s","from":10,"to":20,"copied":10,"text":"grow: capacity 10 -> 20, 10 elements copied"}
{"item":3,"run":1,"step":3,"event":"push","stack":"s","value":11,"text":"push 11  [1 2 3 4 5 6 7 8 9 10 11]"}
{"item":3,"run":1,"step":4,"event":"end","steps":4,"how":"done"}
`);
  assert.deepEqual(all.map((s) => s.capacity.s), [10, 20, 20, 20]);
  assert.deepEqual(all[1].last, { kind: 'grow', stack: 's', from: 10, to: 20 });
  assert.deepEqual(State.stackOf(all[2], 's'), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]);
  assert.deepEqual(State.topOf(all[2], 's', 3), [9, 10, 11]);
  assert.deepEqual(all.map((s) => s.lines), [0, 1, 2, 2]);
  assert.equal(all[3].ended, 'done');
  assert.equal(all[2].ended, null);
});

test('palindromes and brackets: the character marked on the line', () => {
  const palindrome = states(`
{"item":7,"run":1,"step":1,"event":"run","version":2,"title":"palindrome ab","stacks":{"s":[]},"line":["a","b"]}
{"item":7,"run":1,"step":2,"event":"push","stack":"s","value":"a","index":0,"text":"push a"}
{"item":7,"run":1,"step":3,"event":"pop","stack":"s","value":"a","index":1,"expected":"b","same":false,"text":"pop a, b expected: not a palindrome"}
`);
  assert.deepEqual(palindrome[1].mark, { index: 0, kind: 'push' });
  assert.deepEqual(palindrome[2].mark,
    { index: 1, kind: 'compare', value: 'a', same: false, other: 'b' });
  assert.deepEqual(palindrome.map((s) => State.stackOf(s, 's')), [[], ['a'], []]);
  // Brackets: each step's bracket is the next of its kind in the line, the
  // other characters passed over.
  const brackets = states(`
{"item":10,"run":2,"step":1,"event":"run","version":2,"title":"brackets a(b)[)","stacks":{"s":[]},"line":["a","(","b",")","[",")"]}
{"item":10,"run":2,"step":2,"event":"push","stack":"s","value":"(","index":0}
{"item":10,"run":2,"step":3,"event":"pop","stack":"s","value":"(","matched":")"}
{"item":10,"run":2,"step":4,"event":"push","stack":"s","value":"[","index":0}
{"item":10,"run":2,"step":5,"event":"push","stack":"s","value":")","stray":true}
`);
  assert.deepEqual(brackets.slice(1).map((s) => [s.mark.index, s.mark.kind]),
    [[1, 'push'], [3, 'compare'], [4, 'push'], [5, 'stray']]);
  assert.deepEqual(brackets[2].mark, { index: 3, kind: 'compare', value: '(', same: true, other: ')' });
  assert.deepEqual(State.stackOf(brackets[4], 's'), ['[', ')']);
});

test('Hanoi: each move takes the top disk of one peg to another; the open calls come and go as frames', () => {
  const call = (n, from, via, to) => JSON.stringify({ n, from, via, to });
  const all = states(`
{"item":11,"run":3,"step":1,"event":"run","version":2,"title":"hanoi 2","stacks":{"frames":[]},"disks":2}
{"item":11,"run":3,"step":2,"event":"push","stack":"frames","value":${call(2, 'A', 'B', 'C')}}
{"item":11,"run":3,"step":3,"event":"push","stack":"frames","value":${call(1, 'A', 'C', 'B')}}
{"item":11,"run":3,"step":4,"event":"move","disk":1,"from":"A","to":"B","text":"move 1 A -> B"}
{"item":11,"run":3,"step":5,"event":"pop","stack":"frames","value":${call(1, 'A', 'C', 'B')}}
{"item":11,"run":3,"step":6,"event":"move","disk":2,"from":"A","to":"C"}
{"item":11,"run":3,"step":7,"event":"push","stack":"frames","value":${call(1, 'B', 'A', 'C')}}
{"item":11,"run":3,"step":8,"event":"move","disk":1,"from":"B","to":"C"}
{"item":11,"run":3,"step":9,"event":"pop","stack":"frames","value":${call(1, 'B', 'A', 'C')}}
{"item":11,"run":3,"step":10,"event":"pop","stack":"frames","value":${call(2, 'A', 'B', 'C')}}
`);
  assert.deepEqual([0, 3, 5, 7].map((i) => [all[i].pegs.A, all[i].pegs.B, all[i].pegs.C]), [
    [[2, 1], [], []], [[2], [1], []], [[], [1], [2]], [[], [], [2, 1]],
  ]);
  // The call on top makes each move.
  for (const i of [3, 5, 7]) {
    const top = State.topOf(all[i], 'frames', 1)[0];
    assert.deepEqual([top.n, top.from, top.to], [all[i].last.disk, all[i].last.from, all[i].last.to]);
  }
  assert.deepEqual(all.map((s) => State.depthOf(s, 'frames')), [0, 1, 2, 2, 1, 1, 2, 2, 1, 0]);
  assert.deepEqual(all[5].last, { kind: 'move', disk: 2, from: 'A', to: 'C' });
  // The calls keep the last move highlighted, and are not said aloud.
  assert.equal(all[6].last, all[5].last);
  assert.equal(State.isSaid(all[6], { event: 'push', stack: 'frames' }), false);
  assert.equal(all[7].moves, 3);
  assert.deepEqual(all[3].pegs.A, [2], 'the earlier state keeps its pegs');
});

test('knapsack, queens: the volume held, the skipped item, safety and solutions', () => {
  const knapsack = states(`
{"item":13,"run":1,"step":1,"event":"run","version":2,"title":"knapsack stack search","stacks":{"s":[]},"items":[1,8,4,3,5,2],"capacity":10}
{"item":13,"run":1,"step":2,"event":"push","stack":"s","value":1,"volume":1}
{"item":13,"run":1,"step":3,"event":"note","skip":8,"volume":1,"text":"8 does not fit"}
{"item":13,"run":1,"step":4,"event":"note","solution":1,"text":"solution 1"}
`);
  assert.deepEqual(knapsack.map((s) => [s.volume, s.skipped, s.solutions]),
    [[0, null, 0], [1, null, 0], [1, 1, 0], [1, 1, 1]]);
  assert.equal(State.isSaid(knapsack[1], { event: 'push', stack: 's' }), true);
  const queens = states(`
{"item":14,"run":2,"step":1,"event":"run","version":2,"title":"4 queens, stack search","stacks":{"Q":[]},"n":4,"search":"stack"}
{"item":14,"run":2,"step":2,"event":"push","stack":"Q","value":0,"safe":true}
{"item":14,"run":2,"step":3,"event":"push","stack":"Q","value":0,"safe":false}
{"item":14,"run":2,"step":4,"event":"pop","stack":"Q","value":0}
`);
  assert.deepEqual(queens.map((s) => s.safe), [null, true, false, null]);
  assert.deepEqual(queens.map((s) => State.stackOf(s, 'Q')), [[], [0], [0, 0], [0]]);
  assert.equal(queens[0].search, 'stack');
  assert.equal(queens[0].n, 4);
});

test('maze: cells entered, dead ends, the goal and the numbered road', () => {
  const all = states(`
{"item":15,"run":1,"step":1,"event":"run","version":2,"title":"maze","stacks":{"S":[]},"grid":[[1,1,1],[1,0,0],[1,1,1]],"start":[1,1],"goal":[1,2]}
{"item":15,"run":1,"step":2,"event":"push","stack":"S","value":[1,1]}
{"item":15,"run":1,"step":3,"event":"pop","stack":"S","value":[1,1]}
{"item":15,"run":1,"step":4,"event":"push","stack":"S","value":[1,1]}
{"item":15,"run":1,"step":5,"event":"push","stack":"S","value":[1,2],"way":"right"}
{"item":15,"run":1,"step":6,"event":"note","cell":[2,2],"dead_end":true}
{"item":15,"run":1,"step":7,"event":"pop","stack":"S","value":[1,2]}
{"item":15,"run":1,"step":8,"event":"note","goal":true}
{"item":15,"run":1,"step":9,"event":"pop","stack":"S","value":[1,1],"road":1}
`);
  assert.deepEqual(State.lastOf(all[4].visited, 10), [[1, 2]]);
  assert.equal(all[4].way, 'right');
  assert.deepEqual(State.stackOf(all[4], 'S'), [[1, 1], [1, 2]]);
  assert.deepEqual(State.lastOf(all[5].deadEnds, 10), [[2, 2]]);
  assert.equal(State.logSize(all[4].deadEnds), 0);
  assert.equal(all[7].goalReached, true);
  assert.equal(all[6].goalReached, false);
  assert.deepEqual(State.lastOf(all[8].roads, 10), [[[1, 1], 1]]);
  assert.deepEqual(State.stackOf(all[8], 'S'), []);
});

test('conversion and palindrome numbers: each division\'s digit goes on top of the digits', () => {
  const conversion = states(`
{"item":8,"run":1,"step":1,"event":"run","version":2,"title":"conversion 6 from base 10 to base 2","stacks":{},"from":10,"to":2,"number":"6"}
{"item":8,"run":1,"step":2,"event":"note","digit":"6","value":6,"power":0,"term":6,"sum":6}
{"item":8,"run":1,"step":3,"event":"note","dividend":6,"base":2,"quotient":3,"remainder":0,"digit":"0"}
{"item":8,"run":1,"step":4,"event":"note","dividend":"3","base":2,"quotient":"1","remainder":1,"digit":"1"}
{"item":8,"run":1,"step":5,"event":"note","dividend":"1","base":2,"quotient":"0","remainder":1,"digit":"1"}
`);
  const exact = states(`
{"item":8,"run":2,"step":1,"event":"run","version":2,"title":"conversion 1G","stacks":{},"from":62,"to":10,"number":"1G"}
{"item":8,"run":2,"step":2,"event":"note","digit":"1","value":1,"previous":"0","sum":"1"}
{"item":8,"run":2,"step":3,"event":"note","digit":"G","value":42,"previous":"1","sum":"104"}
`);
  assert.deepEqual(State.lastOf(exact[2].terms, 5).map((t) => [t.previous, t.sum]), [['0', '1'], ['1', '104']]);
  // The digits are a stack: each division's digit pushed on top, the
  // number read from the top down.
  assert.deepEqual(conversion.map((s) => State.allOf(s.stacks.digits).join(' ')),
    ['', '', '0', '0 1', '0 1 1']);
  assert.deepEqual(conversion.map((s) => State.allOf(s.stacks.digits).reverse().join('')),
    ['', '', '0', '10', '110']);
  assert.equal(State.logSize(conversion[3].divisions), 2);
  assert.deepEqual(State.lastOf(conversion[3].terms, 5).map((t) => t.sum), [6]);
  assert.equal(conversion[3].last.kind, 'division');
  assert.equal(conversion[1].last.kind, 'term');
  const numbers = states(`
{"item":9,"run":1,"step":1,"event":"run","version":2,"title":"palindrome number 5","stacks":{},"number":"5"}
{"item":9,"run":1,"step":2,"event":"note","base":2,"digits":["1","0","1"],"palindrome":true}
{"item":9,"run":1,"step":3,"event":"note","base":3,"digits":["1","2"],"palindrome":false}
`);
  assert.deepEqual(State.lastOf(numbers[2].bases, 5).map((b) => [b.base, b.palindrome]), [[2, true], [3, false]]);
  assert.equal(State.logSize(numbers[1].bases), 1);
});

test('a long run costs each state one cell: ten thousand pushes, then as many pops', () => {
  let state = State.next(null, { item: 10, run: 1, step: 1, event: 'run', version: 2, stacks: { s: [] }, line: [] });
  const kept = [];
  for (let i = 0; i < 10000; i++) {
    state = State.next(state, { item: 10, run: 1, step: i + 2, event: 'push', stack: 's', value: '(' });
    kept.push(state);
  }
  assert.equal(State.depthOf(state, 's'), 10000);
  for (let i = 0; i < 10000; i++) {
    state = State.next(state, { item: 10, run: 1, step: 10002 + i, event: 'pop', stack: 's', value: '(' });
  }
  assert.equal(State.depthOf(state, 's'), 0);
  assert.equal(State.depthOf(kept[4999], 's'), 5000);
  assert.deepEqual(State.topOf(kept[1], 's', 5), ['(', '(']);
});

test('expressions: the drawing\'s stacks are those its row shows, as the step finds them', () => {
  // 3*(7-2)'s first seven rows, with their events; each row's own stacks
  // are in its text.
  const all = states(`
{"item":12,"run":1,"step":1,"event":"run","version":2,"title":"expression 3*(7-2)","stacks":{"opter":[],"opval":[]},"line":"3*(7-2)"}
{"item":12,"run":1,"step":2,"event":"push","stack":"opter","value":"#"}
{"item":12,"run":1,"step":3,"event":"push","stack":"opval","value":3}
{"item":12,"run":1,"step":4,"event":"note","read":"3","action":"push operand 3","text":"   1  [#]         []          3     push operand 3"}
{"item":12,"run":1,"step":5,"event":"push","stack":"opter","value":"*"}
{"item":12,"run":1,"step":6,"event":"note","read":"*","action":"push *","text":"   2  [#]         [3]         *     push *"}
{"item":12,"run":1,"step":7,"event":"push","stack":"opter","value":"("}
{"item":12,"run":1,"step":8,"event":"note","read":"(","action":"push (","text":"   3  [# *]       [3]         (     push ("}
{"item":12,"run":1,"step":9,"event":"push","stack":"opval","value":7}
{"item":12,"run":1,"step":10,"event":"note","read":"7","action":"push operand 7","text":"   4  [# * (]     [3]         7     push operand 7"}
{"item":12,"run":1,"step":11,"event":"push","stack":"opter","value":"-"}
{"item":12,"run":1,"step":12,"event":"note","read":"-","action":"push -","text":"   5  [# * (]     [3 7]       -     push -"}
{"item":12,"run":1,"step":13,"event":"push","stack":"opval","value":2}
{"item":12,"run":1,"step":14,"event":"note","read":"2","action":"push operand 2","text":"   6  [# * ( -]   [3 7]       2     push operand 2"}
{"item":12,"run":1,"step":15,"event":"pop","stack":"opter","value":"-"}
{"item":12,"run":1,"step":16,"event":"pop","stack":"opval","value":2}
{"item":12,"run":1,"step":17,"event":"pop","stack":"opval","value":7}
{"item":12,"run":1,"step":18,"event":"push","stack":"opval","value":5}
{"item":12,"run":1,"step":19,"event":"note","read":")","action":"reduce 7 - 2 = 5","text":"   7  [# * ( -]   [3 7 2]     )     reduce 7 - 2 = 5"}
`);
  const rows = all.filter((state, i) => i > 0 && all[i - 1].lines < state.lines);
  assert.equal(rows.length, 7);
  for (const state of rows) {
    const [, opter, opval] = /^\s*\d+\s+\[(.*?)\]\s+\[(.*?)\]/.exec(state.text);
    const words = (log) => State.allOf(log).map(String).join(' ');
    assert.deepEqual([words(state.found.opter), words(state.found.opval)], [opter, opval], state.text);
  }
  // After the row, the stacks themselves are those the next step finds.
  assert.deepEqual(stacks(rows[6], 'opter', 'opval'), [['#', '*', '('], [3, 5]]);
});

test('maze: the goal is numbered after the road\'s first number', () => {
  const all = states(`
{"item":15,"run":1,"step":1,"event":"run","version":2,"title":"maze","stacks":{"S":[[1,1],[1,2]]},"grid":[[1,1,1,1],[1,0,0,0],[1,1,1,1]],"start":[1,1],"goal":[1,3]}
{"item":15,"run":1,"step":2,"event":"note","cell":[1,3],"goal":true}
{"item":15,"run":1,"step":3,"event":"pop","stack":"S","value":[1,2],"road":2}
{"item":15,"run":1,"step":4,"event":"pop","stack":"S","value":[1,1],"road":1}
`);
  assert.deepEqual(all.map((s) => s.goalNumber), [null, null, 3, 3]);
});

test('a run is headed as the program heads it; Q and S are written as the terminal writes them', () => {
  const [pushed] = states(`
{"item":3,"run":1,"step":1,"event":"run","version":2,"title":"push 5","heading":"入栈 5","stacks":{"s":[]},"capacity":{"s":10}}`);
  assert.equal(pushed.title, '入栈 5');
  // Whatever the program's words: an event without a heading is headed by its title.
  const [reworded] = states(`
{"item":3,"run":1,"step":1,"event":"run","version":2,"title":"push the value 5 onto s","stacks":{"s":[]}}`);
  assert.equal(reworded.title, 'push the value 5 onto s');
  assert.equal(State.headingOf({ title: 'maze', heading: '' }), 'maze');
  assert.equal(State.shownOf(pushed, 's'), null, 's is written as it is');
  const [queens] = states(`
{"item":14,"run":1,"step":1,"event":"run","version":2,"title":"4 queens","stacks":{"Q":[]},"n":4,"search":"stack"}`);
  // The terminal says "push 3 [1 3]" where Q holds 0 and 2.
  assert.deepEqual([0, 2].map(State.shownOf(queens, 'Q')), ['1', '3']);
  const [maze] = states(`
{"item":15,"run":1,"step":1,"event":"run","version":2,"title":"maze","stacks":{"S":[]},"grid":[],"start":[1,1],"goal":[10,12]}`);
  // "start at 2,2  [2,2]", "down to 3,2  [2,2 3,2]".
  assert.deepEqual([[1, 1], [2, 1]].map(State.shownOf(maze, 'S')), ['2,2', '3,2']);
});
