// Lists that share their older part between the panel's states: adding a
// value costs one cell, and taking the newest off gives the list before it.
// A state's stacks are such lists (the top is the newest value), and so are
// the logs of what a run has done (cells entered, divisions, ...). Reading a
// state's stacks: stackOf, topOf, depthOf.

export const EMPTY_LOG = null;

export function logged(log, value) {
  return { value, prev: log, size: log === null ? 1 : log.size + 1 };
}

export function unlogged(log) {
  return log === null ? null : log.prev;
}

// The last `count` values of a log, oldest first.
export function lastOf(log, count) {
  const out = [];
  for (let at = log; at !== null && out.length < count; at = at.prev) out.push(at.value);
  return out.reverse();
}

export function logSize(log) {
  return log === null ? 0 : log.size;
}

export function allOf(log) {
  return lastOf(log, logSize(log));
}

export function logOf(values) {
  let log = EMPTY_LOG;
  for (const value of Array.isArray(values) ? values : []) log = logged(log, value);
  return log;
}

// A maze's cell ([row, column]) as a key of a set or a map.
export function cellKey(cell) {
  return cell[0] + ',' + cell[1];
}

// A stack's values, bottom first: all of them, or its top `count`.
export function stackOf(state, name) {
  return state === null ? [] : allOf(state.stacks[name] || EMPTY_LOG);
}

export function topOf(state, name, count) {
  return state === null ? [] : lastOf(state.stacks[name] || EMPTY_LOG, count);
}

export function depthOf(state, name) {
  return state === null ? 0 : logSize(state.stacks[name] || EMPTY_LOG);
}
