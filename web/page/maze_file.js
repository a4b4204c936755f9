// The maze file: a maze.txt the student loads from the disk, put in the
// program's folder for item 15, or forgotten. When item 15 cannot take the
// file, the program says why on standard error ("sqstack: /maze.txt: value
// 3 is not a whole number"); the control says it in the page's words,
// naming the student's file.

// The page's words for the program's reason (lib/words.js keys and
// values), by the reason's own words; a reason not here is shown as the
// program said it.
const REASONS = [
  [/^value (\d+) is not a whole number$/, (m) => ['mazeNotANumber', { n: m[1] }]],
  [/^value (\d+) does not fit an int$/, (m) => ['mazeTooLarge', { n: m[1] }]],
  [/^only (\d+) of the (\d+) values are there$/, (m) => ['mazeTooFew', { n: m[1], want: m[2] }]],
  [/^(cannot be read\b.*|not a regular file)$/, () => ['mazeUnreadable', {}]],
];

// The program's line about its maze.txt: {reason} of the line, or null.
export function mazeRefusal(line) {
  const found = /^sqstack: .*maze\.txt: (.+)$/.exec(String(line).trim());
  if (found === null) return null;
  const reason = found[1];
  for (const [pattern, words] of REASONS) {
    const m = pattern.exec(reason);
    if (m !== null) return { words: words(m), reason };
  }
  return { words: null, reason };
}

// env: {input (the file control), status, forget (its button), language
//       (language.js), focusAway(), program(): the running module, or null}
export function createMazeFile(env) {
  const { t } = env.language;
  let bytes = null;
  let name = '';
  let refused = null;  // mazeRefusal() of the file loaded, once item 15 refused it

  function show() {
    const status = env.status;
    status.removeAttribute('lang');
    if (refused !== null && bytes !== null) {
      const reason = refused.words === null ? refused.reason : t(...refused.words);
      status.textContent = t('mazeRefused', { name, reason });
    } else {
      status.textContent = bytes === null ? t('mazeNone') : t('mazeLoaded', { name, size: bytes.length });
    }
  }
  env.language.onPageChange(show);
  show();

  // The file, or none, in the program's folder.
  function put(module) {
    try {
      module.FS.unlink('maze.txt');
    } catch (e) {
      // There was none.
    }
    if (bytes !== null) module.FS.writeFile('maze.txt', bytes);
  }

  function changed() {
    refused = null;
    show();
    env.forget.hidden = bytes === null;
    const program = env.program();
    if (program !== null) put(program);
    env.focusAway();
  }

  env.input.addEventListener('change', async () => {
    const file = env.input.files[0];
    if (file === undefined) return;
    bytes = new Uint8Array(await file.arrayBuffer());
    name = file.name;
    env.input.value = '';
    changed();
  });

  env.forget.addEventListener('click', () => {
    bytes = null;
    changed();
  });

  // A line the program wrote on standard error.
  function programSaid(line) {
    const refusal = mazeRefusal(line);
    if (refusal === null) return;
    refused = refusal;
    show();
  }

  return { put, programSaid };
}
