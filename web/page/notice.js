// The page's notice: one line of its own words about what it did not do (a
// link's or a paste's line refused, a learning system missing), in the
// page's language.

// element: the notice's; language: the page's (language.js).
export function createNotice(element, language) {
  let words = null;  // [key, values] of the notice shown

  function show() {
    element.textContent = words === null ? '' : language.t(...words);
  }
  language.onPageChange(show);

  return {
    say(key, values) {
      words = [key, values || {}];
      show();
    },
  };
}
