// The maze file: a maze.txt the student loads from the disk, put in the
// program's folder for item 15, or forgotten; when item 15 cannot take it,
// what the program says on standard error.

// env: {input (the file control), status, forget (its button), language
//       (language.js), focusAway(), program(): the running module, or null}
export function createMazeFile(env) {
  const { t } = env.language;
  let bytes = null;
  let name = '';
  let refusal = null;  // what the program said about the file, in its words

  function show() {
    const status = env.status;
    if (refusal !== null) {
      status.textContent = refusal;
      status.lang = 'en';
    } else {
      status.textContent = bytes === null ? t('mazeNone') : t('mazeLoaded', { name, size: bytes.length });
      status.removeAttribute('lang');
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
    refusal = null;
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
    if (!line.includes('maze.txt')) return;
    refusal = line;
    show();
  }

  return { put, programSaid };
}
