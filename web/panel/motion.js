// Moved elements travel between their places. The panel is drawn anew at
// each step; the elements that stand for the same thing from one drawing to
// the next carry the same data-key (a Hanoi disk, a queen's row, a stack's
// slot, the maze's current cell). Before a drawing their places are noted
// (positions); after it, each keyed element that stood elsewhere slides
// from there to its new place, and the element a push just put on its stack
// drops onto it (travel). Only when the steps come slowly (a step by hand,
// or playing at a few steps a second), and never under the reader's
// prefers-reduced-motion.

const DURATION_MS = 180;
// Drawings closer than this are not animated: the steps come too fast.
const SLOWEST_STEP_MS = 2 * DURATION_MS;
const reduced = window.matchMedia('(prefers-reduced-motion: reduce)');

// The places of the keyed elements of `container`, or null when nothing
// will move.
function positions(container) {
  if (reduced.matches || typeof Element.prototype.animate !== 'function') return null;
  const places = new Map();
  for (const element of container.querySelectorAll('[data-key]')) {
    places.set(element.dataset.key, element.getBoundingClientRect());
  }
  return places;
}

function travel(container, before) {
  if (before === null) return;
  for (const element of container.querySelectorAll('[data-key]')) {
    const was = before.get(element.dataset.key);
    if (was === undefined) {
      if (element.classList.contains('moved')) {
        element.animate([
          { transform: 'translateY(-1.2em)', opacity: 0 },
          { transform: 'none', opacity: 1 },
        ], { duration: DURATION_MS, easing: 'ease-out' });
      }
      continue;
    }
    const now = element.getBoundingClientRect();
    const dx = was.left - now.left;
    const dy = was.top - now.top;
    if (Math.abs(dx) < 1 && Math.abs(dy) < 1) continue;
    element.animate([
      { transform: `translate(${dx}px, ${dy}px)` },
      { transform: 'none' },
    ], { duration: DURATION_MS, easing: 'ease-in-out' });
  }
}

export { DURATION_MS, SLOWEST_STEP_MS, positions, travel };
