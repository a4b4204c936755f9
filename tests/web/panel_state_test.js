// The stack panel's state (web/panel_state.js) after hand-written trace
// events, one line per event as the program sends them.
//   node --test tests/web/panel_state_test.js
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');

const State = require(path.join(__dirname, '..', '..', 'web', 'panel_state.js'));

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

const last = (list) => list[list.length - 1];

test('every stack follows the contents of its events, and the run starts afresh', () => {
  const all = states(`
{"item":12,"run":4,"step":1,"event":"run","title":"expression 3*(7-2)","stacks":{"opter":[],"opval":[]},"line":"3*(7-2)"}
{"item":12,"run":4,"step":2,"event":"push","stack":"opter","value":"#","contents":["#"]}
{"item":12,"run":4,"step":3,"event":"push","stack":"opval","value":3,"contents":[3]}
{"item":12,"run":4,"step":4,"event":"note","read":"3","action":"push operand 3","text":"   1  [#]  []  3  push operand 3"}
{"item":12,"run":4,"step":5,"event":"push","stack":"opter","value":"*","contents":["#","*"]}
{"item":12,"run":4,"step":6,"event":"pop","stack":"opter","value":"*","contents":["#"]}
{"item":12,"run":5,"step":1,"event":"run","title":"expression 1","stacks":{"opter":[],"opval":[7]},"line":"1"}
`);
  const expected = [
    [[], []], [['#'], []], [['#'], [3]], [['#'], [3]], [['#', '*'], [3]], [['#'], [3]], [[], [7]],
  ];
  all.forEach((state, i) => {
    assert.deepEqual([state.stacks.opter, state.stacks.opval], expected[i], 'after event ' + (i + 1));
  });
  assert.equal(all[3].read, '3');
  assert.equal(all[3].action, 'push operand 3');
  assert.equal(all[3].text, '   1  [#]  []  3  push operand 3');
  assert.equal(all[4].text, all[3].text, 'a step without words keeps the last line');
  assert.deepEqual(all[5].last, { kind: 'pop', stack: 'opter', value: '*' });
  assert.equal(all[6].run, 5);
  assert.equal(all[6].read, null);
  // Nothing is changed in place: the earlier states are as they were.
  assert.deepEqual(all[1].stacks.opval, []);
  assert.equal(all[2].last.kind, 'push');
});

test('events before any run, of another run, and unknown kinds change nothing', () => {
  const run = '{"item":3,"run":2,"step":1,"event":"run","title":"push","stacks":{"s":[1]},"capacity":{"s":10}}';
  assert.equal(State.next(null, JSON.parse('{"item":3,"run":2,"step":2,"event":"push","stack":"s","value":1,"contents":[1]}')), null);
  const start = State.next(null, JSON.parse(run));
  assert.equal(State.next(start, JSON.parse('{"item":3,"run":1,"step":9,"event":"pop","stack":"s","value":1,"contents":[]}')), start);
  assert.equal(State.next(start, null), start);
  const odd = State.next(start, JSON.parse('{"item":3,"run":2,"step":2,"event":"sing","text":"la"}'));
  assert.deepEqual(odd.stacks, start.stacks);
  assert.equal(odd.text, 'la');
});

test('a question of the quiz comes before its step and changes nothing drawn', () => {
  const all = states(`
{"item":12,"run":1,"step":1,"event":"run","title":"expression 3*(7-2)","stacks":{"opter":[],"opval":[]},"line":"3*(7-2)"}
{"item":12,"run":1,"step":2,"event":"push","stack":"opter","contents":["#"],"value":"#"}
{"item":12,"run":1,"step":3,"event":"push","stack":"opval","contents":[3],"value":3}
{"item":12,"run":1,"step":4,"event":"note","read":"3","action":"push operand 3","text":"   1  [#]  []  3  push operand 3"}
{"item":12,"run":1,"step":5,"event":"note","question":"top #, read *: push, reduce or pair? (< > =)","choices":["<",">","="]}
{"item":12,"run":1,"step":6,"event":"push","stack":"opter","contents":["#","*"],"value":"*"}
{"item":12,"run":1,"step":7,"event":"note","read":"*","action":"push *","text":"   2  [#]  [3]  *  push *"}
`);
  // The very state of the step before: Back and Forward see no step of its own.
  assert.equal(all[4], all[3]);
  assert.deepEqual([all[4].stacks.opter, all[4].stacks.opval, all[4].lines], [['#'], [3], 1]);
  assert.deepEqual([all[6].stacks.opter, all[6].action, all[6].lines], [['#', '*'], 'push *', 2]);
  assert.equal(State.isQuestion(JSON.parse('{"event":"note","question":"pop: which value comes off?","choices":[]}')), true);
  assert.equal(State.isQuestion(JSON.parse('{"event":"note","read":"3"}')), false);
  assert.equal(State.isQuestion(JSON.parse('{"event":"push","question":"x"}')), false);
});

test('s of the stack commands: its capacity grows by ten slots', () => {
  const all = states(`
{"item":3,"run":1,"step":1,"event":"run","title":"push 11","stacks":{"s":[1,2,3,4,5,6,7,8,9,10]},"capacity":{"s":10}}
{"item":3,"run":1,"step":2,"event":"grow","stack":"s","from":10,"to":20,"copied":10,"text":"grow: capacity 10 -> 20, 10 elements copied"}
{"item":3,"run":1,"step":3,"event":"push","stack":"s","value":11,"contents":[1,2,3,4,5,6,7,8,9,10,11],"text":"push 11  [1 2 3 4 5 6 7 8 9 10 11]"}
{"item":3,"run":1,"step":4,"event":"end","steps":4,"how":"done"}
`);
  assert.deepEqual(all.map((s) => s.capacity.s), [10, 20, 20, 20]);
  assert.deepEqual(all[1].last, { kind: 'grow', stack: 's', from: 10, to: 20 });
  assert.equal(all[2].stacks.s.length, 11);
  assert.deepEqual(all.map((s) => s.lines), [0, 1, 2, 2]);
  assert.equal(all[3].ended, 'done');
  assert.equal(all[2].ended, null);
});

test('palindromes and brackets: the character marked on the line', () => {
  const palindrome = states(`
{"item":7,"run":1,"step":1,"event":"run","title":"palindrome ab","stacks":{"s":[]},"line":["a","b"]}
{"item":7,"run":1,"step":2,"event":"push","stack":"s","value":"a","contents":["a"],"index":0,"text":"push a"}
{"item":7,"run":1,"step":3,"event":"pop","stack":"s","value":"a","contents":[],"index":1,"expected":"b","same":false,"text":"pop a, b expected: not a palindrome"}
`);
  assert.deepEqual(palindrome[1].mark, { index: 0, kind: 'push' });
  assert.deepEqual(palindrome[2].mark,
    { index: 1, kind: 'compare', value: 'a', same: false, other: 'b' });
  // Brackets: each step's bracket is the next of its kind in the line, the
  // other characters passed over.
  const brackets = states(`
{"item":10,"run":2,"step":1,"event":"run","title":"brackets a(b)[)","stacks":{"s":[]},"line":["a","(","b",")","[",")"]}
{"item":10,"run":2,"step":2,"event":"push","stack":"s","value":"(","contents":["("],"index":0}
{"item":10,"run":2,"step":3,"event":"pop","stack":"s","value":"(","contents":[],"matched":")"}
{"item":10,"run":2,"step":4,"event":"push","stack":"s","value":"[","contents":["["],"index":0}
{"item":10,"run":2,"step":5,"event":"push","stack":"s","value":")","contents":["[",")"],"stray":true}
`);
  assert.deepEqual(brackets.slice(1).map((s) => [s.mark.index, s.mark.kind]),
    [[1, 'push'], [3, 'compare'], [4, 'push'], [5, 'stray']]);
  assert.deepEqual(brackets[2].mark, { index: 3, kind: 'compare', value: '(', same: true, other: ')' });
});

test('Hanoi: each move takes the top disk of one peg to another, with the open calls', () => {
  const all = states(`
{"item":11,"run":3,"step":1,"event":"run","title":"hanoi 2","stacks":{"frames":[]},"disks":2}
{"item":11,"run":3,"step":2,"event":"move","disk":1,"from":"A","to":"B","frames":[{"n":2,"from":"A","via":"B","to":"C"},{"n":1,"from":"A","via":"C","to":"B"}],"text":"move 1 A -> B"}
{"item":11,"run":3,"step":3,"event":"move","disk":2,"from":"A","to":"C","frames":[{"n":2,"from":"A","via":"B","to":"C"}]}
{"item":11,"run":3,"step":4,"event":"move","disk":1,"from":"B","to":"C","frames":[{"n":2,"from":"A","via":"B","to":"C"},{"n":1,"from":"B","via":"A","to":"C"}]}
`);
  assert.deepEqual(all.map((s) => [s.pegs.A, s.pegs.B, s.pegs.C]), [
    [[2, 1], [], []], [[2], [1], []], [[], [1], [2]], [[], [], [2, 1]],
  ]);
  assert.deepEqual(all.map((s) => s.stacks.frames.length), [0, 2, 1, 2]);
  assert.deepEqual(all[2].last, { kind: 'move', disk: 2, from: 'A', to: 'C' });
  assert.equal(all[3].moves, 3);
  assert.deepEqual(all[1].pegs.A, [2], 'the earlier state keeps its pegs');
});

test('knapsack, queens: the volume held, the skipped item, safety and solutions', () => {
  const knapsack = states(`
{"item":13,"run":1,"step":1,"event":"run","title":"knapsack stack search","stacks":{"s":[]},"items":[1,8,4,3,5,2],"capacity":10}
{"item":13,"run":1,"step":2,"event":"push","stack":"s","value":1,"contents":[1],"volume":1}
{"item":13,"run":1,"step":3,"event":"note","skip":8,"volume":1,"text":"8 does not fit"}
{"item":13,"run":1,"step":4,"event":"note","solution":1,"text":"solution 1"}
`);
  assert.deepEqual(knapsack.map((s) => [s.volume, s.skipped, s.solutions]),
    [[0, null, 0], [1, null, 0], [1, 1, 0], [1, 1, 1]]);
  const queens = states(`
{"item":14,"run":2,"step":1,"event":"run","title":"4 queens, stack search","stacks":{"Q":[]},"n":4,"search":"stack"}
{"item":14,"run":2,"step":2,"event":"push","stack":"Q","value":0,"contents":[0],"safe":true}
{"item":14,"run":2,"step":3,"event":"push","stack":"Q","value":0,"contents":[0,0],"safe":false}
{"item":14,"run":2,"step":4,"event":"pop","stack":"Q","value":0,"contents":[0]}
`);
  assert.deepEqual(queens.map((s) => s.safe), [null, true, false, null]);
  assert.equal(queens[0].search, 'stack');
  assert.equal(queens[0].n, 4);
});

test('maze: cells entered, dead ends, the goal and the numbered road', () => {
  const all = states(`
{"item":15,"run":1,"step":1,"event":"run","title":"maze","stacks":{"S":[]},"grid":[[1,1,1],[1,0,0],[1,1,1]],"start":[1,1],"goal":[1,2]}
{"item":15,"run":1,"step":2,"event":"push","stack":"S","value":[1,1],"contents":[[1,1]]}
{"item":15,"run":1,"step":3,"event":"pop","stack":"S","value":[1,1],"contents":[]}
{"item":15,"run":1,"step":4,"event":"push","stack":"S","value":[1,1],"contents":[[1,1]]}
{"item":15,"run":1,"step":5,"event":"push","stack":"S","value":[1,2],"contents":[[1,1],[1,2]],"way":"right"}
{"item":15,"run":1,"step":6,"event":"note","cell":[2,2],"dead_end":true}
{"item":15,"run":1,"step":7,"event":"pop","stack":"S","value":[1,2],"contents":[[1,1]]}
{"item":15,"run":1,"step":8,"event":"note","goal":true}
{"item":15,"run":1,"step":9,"event":"pop","stack":"S","value":[1,1],"contents":[],"road":1}
`);
  assert.deepEqual(State.lastOf(all[4].visited, 10), [[1, 2]]);
  assert.equal(all[4].way, 'right');
  assert.deepEqual(State.lastOf(all[5].deadEnds, 10), [[2, 2]]);
  assert.equal(State.logSize(all[4].deadEnds), 0);
  assert.equal(all[7].goalReached, true);
  assert.equal(all[6].goalReached, false);
  assert.deepEqual(State.lastOf(all[8].roads, 10), [[[1, 1], 1]]);
  assert.deepEqual(all[8].stacks.S, []);
});

test('conversion and palindrome numbers: the digits as they are built', () => {
  const conversion = states(`
{"item":8,"run":1,"step":1,"event":"run","title":"conversion 6 from base 10 to base 2","stacks":{},"from":10,"to":2,"number":"6"}
{"item":8,"run":1,"step":2,"event":"note","digit":"6","value":6,"power":0,"term":6,"sum":6}
{"item":8,"run":1,"step":3,"event":"note","dividend":6,"base":2,"quotient":3,"remainder":0,"digit":"0","digits":["0"]}
{"item":8,"run":1,"step":4,"event":"note","dividend":"3","base":2,"quotient":"1","remainder":1,"digit":"1","digits":"10"}
`);
  const exact = states(`
{"item":8,"run":2,"step":1,"event":"run","title":"conversion 1G","stacks":{},"from":62,"to":10,"number":"1G"}
{"item":8,"run":2,"step":2,"event":"note","digit":"1","value":1,"previous":"0","sum":"1"}
{"item":8,"run":2,"step":3,"event":"note","digit":"G","value":42,"previous":"1","sum":"104"}
`);
  assert.deepEqual(State.lastOf(exact[2].terms, 5).map((t) => [t.previous, t.sum]), [['0', '1'], ['1', '104']]);
  assert.deepEqual(conversion.map((s) => s.digits), [[], [], ['0'], ['1', '0']]);
  assert.equal(State.logSize(conversion[3].divisions), 2);
  assert.deepEqual(State.lastOf(conversion[3].terms, 5).map((t) => t.sum), [6]);
  assert.equal(conversion[3].last.kind, 'division');
  assert.equal(conversion[1].last.kind, 'term');
  const numbers = states(`
{"item":9,"run":1,"step":1,"event":"run","title":"palindrome number 5","stacks":{},"number":"5"}
{"item":9,"run":1,"step":2,"event":"note","base":2,"digits":["1","0","1"],"palindrome":true}
{"item":9,"run":1,"step":3,"event":"note","base":3,"digits":["1","2"],"palindrome":false}
`);
  assert.deepEqual(State.lastOf(numbers[2].bases, 5).map((b) => [b.base, b.palindrome]), [[2, true], [3, false]]);
  assert.equal(State.logSize(numbers[1].bases), 1);
});
