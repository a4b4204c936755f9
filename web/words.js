// The page's own words, one table per language: Chinese and English, the
// page's first language first. The page follows the program's menu language
// (choice 0 switches it: each table names the menu it goes with) until the
// reader picks one with the page's language button, which goes round the
// tables. `{name}` in a text is filled in by say(). Another language is one
// more table here; words missing from it are taken from the English one.
'use strict';

(function (exports) {
  const WORDS = {
    zh: {
      htmlLang: 'zh-CN',
      // The program's menu that goes with these words (it has 'zh' and 'en').
      menu: 'zh',
      // The language's own name, on the button that switches to it; and the
      // names of the languages in these words, for the button's title.
      languageName: '中文',
      name_zh: '中文',
      name_en: '英文',
      languageButton: '页面改用{language}（菜单的语言由 0 切换）',
      help: '输入菜单编号后按回车。Ctrl-C 停止正在运行的演示（选中文字时为复制）。Tab 键离开终端。',
      terminal: 'sqstack 终端：输入菜单编号后按回车',
      loading: '正在载入程序…',
      loadFailed: '程序未能载入（{error}）。请重新载入页面再试。',
      fromDisk: '本页不能直接从磁盘上的文件打开：浏览器不允许以 file:// 打开的页面载入它的程序。' +
        '请用一个网页服务器提供这个文件夹，例如在终端里运行 {command}，然后打开 {url}。',
      noWasm: '这个浏览器不能运行 WebAssembly，而程序需要它。请用新版的 Firefox、Chrome、Edge 或 ' +
        'Safari 打开本页（并确认没有关闭 WebAssembly）。',
      filesMissing: '本页的文件不全（xterm.js 或 sqstack.js 没有载入）。请重新载入页面。',
      mazeLoad: '载入 maze.txt…',
      mazeLoadTitle: '第 15 项在提示时按回车以外的键，就读这个文件',
      mazeNone: '未载入 maze.txt：第 15 项找不到文件。',
      mazeLoaded: '已从 {name} 载入 maze.txt（{size} 字节）：第 15 项在提示时按回车以外的键就读它。',
      mazeForget: '移除',
      modes: '栈的演示：',
      modeOff: '关',
      modeOffTitle: '重新启动程序，不画栈',
      modeTrace: '跟踪',
      modeTraceTitle: '以 sqstack --trace 重新启动程序：画出栈，终端里写出每一步',
      modeStep: '单步',
      modeStepTitle: '以 sqstack --step 重新启动程序：每一步都停下等待',
      modeQuiz: '测验',
      modeQuizTitle: '以 sqstack --quiz 重新启动程序：每一步显示之前先问这一步会怎样',
      copyLink: '复制本次会话的链接',
      copyLinkTitle: '打开本页并重新输入程序启动以来所输入内容的链接',
      copied: '链接已复制：',
      copyThis: '请复制这个链接：',
      ended: '程序已结束。',
      restart: '重新开始（回车）',
      examples: '例题',
      examplesNote: '每个链接都以单步方式（测验以测验方式）打开本页，并替你输入例题的各行。',
      exampleExpression: '带括号的表达式：3*(7-2)',
      exampleHanoi: '3 个盘的汉诺塔',
      exampleQueens: '4 皇后：先递归搜索，再用栈搜索',
      exampleMaze: '默认迷宫',
      examplePalindromes: '回文与差一点的回文：racecar、racecat',
      exampleBrackets: '括号匹配与不匹配：{[()]}、{[(])}',
      exampleGrowth: '栈 s 增长超过 10 格：创建顺序栈压入 1 到 60',
      examplePushPop: '入栈 42，再出栈',
      exampleConversion: '数制转换：16 进制的 ff 转为 2 进制',
      examplePalindromeNumbers: '数字回文：17 在 2 到 62 进制中',
      exampleKnapsack: '背包：体积 10，物品 1 8 4 3 5 2',
      examplePlus: '含加号的表达式：1+2*3',
      exampleQuiz: '测验：先预测 3*(7-2) 的每一步，再看它',
      stepControls: '单步控制',
      step: '单步',
      stepKey: '空格',
      play: '播放',
      pause: '暂停',
      playKey: 'P',
      speed: '速度',
      speedKey: '− +',
      perSecond: '每秒 {n} 步',
      fastest: '最快',
      toEnd: '运行到本轮结束',
      toEndKey: 'C',
      back: '后退',
      backKey: '←',
      forward: '前进',
      forwardKey: '→',
      stop: '停止',
      stopKey: 'Ctrl-C',
      enter: '回车',
      rubOut: '删除最后一个字符',
      touchBar: '触屏按键',
      keysHelp: '按键：空格或回车 单步 · 数字后回车 走这么多步 · P 播放/暂停 · − + 速度 · ' +
        'C 运行到本轮结束 · ← → 后退、前进 · Ctrl-C 停止',
      statusIdle: '还没有运行：请从菜单选一个栈的演示。',
      statusPaused: '停在第 {k} 步。',
      statusPausedCount: '停在第 {k} 步；回车走 {n} 步。',
      statusPlaying: '正在播放。',
      statusRunning: '正在运行。',
      statusEnded: '本轮已结束。',
      statusHistory: '显示第 {k} 步（共 {n} 步）；前进或单步回到最新一步。',
      statusTraceOnly: '跟踪方式：程序不停下；后退、前进可查看前面的步骤。',
      statusQuiz: '测验：用按钮或在终端里回答每个问题；后退、前进可查看前面的步骤。',
      quizHeading: '预测这一步',
      quizIdle: '每一步显示之前，程序先问这一步会怎样。问题出现在这里（答案不多时附有按钮），也出现在终端里。',
      quizChoose: '点一个答案（或按它的键），或在终端里输入后按回车。',
      quizChooseNoKeys: '点一个答案，或在终端里输入后按回车。',
      quizType: '在终端里输入答案后按回车。',
      quizAnswered: '已回答 {a}：终端里说明是否答对。',
      quizAnsweredEmpty: '回答了空行：终端里给出答案。',
      quizStopped: '未回答：本轮已停止。',
      panel: '栈',
      panelHide: '隐藏图示',
      panelShow: '显示图示',
      panelEmpty: '运行栈的演示时，这里画出栈。',
      panelHidden: '图示已隐藏。',
      top: '栈顶',
      bottom: '栈底',
      empty: '空',
      element: '{n} 个元素',
      elements: '{n} 个元素',
      capacity: '{n} 格',
      moreBelow: '下面还有 {n} 个',
      moreRowsBelow: '下面还有 {n} 行（每行 10 格）',
      pushed: '入栈 {v}',
      popped: '出栈 {v}',
      cleared: '已置空',
      grew: '从 {from} 格增长到 {to} 格，复制了 {copied} 个元素',
      runOver: '本轮结束：{how}。',
      how_done: '完成',
      how_interrupted: '已中断',
      'how_input ended': '输入已结束',
      stepOf: '第 {k} 步',
      line: '输入行',
      read: '读入',
      action: '动作',
      lineEnd: '行尾',
      compare: '{a} 与 {b} 比较：{verdict}',
      same: '相同',
      different: '不同',
      matched: '{a} 与 {b} 配对',
      stray: '{a} 与栈顶不成对：入栈，扫描停止',
      conversion: '{number} 从 {from} 进制转为 {to} 进制',
      divisions: '除法',
      digitsSoFar: '已得数字',
      terms: '按位求值',
      sum: '和',
      bases: '各进制',
      base: '进制',
      digits: '数字',
      palindrome: '回文',
      yes: '是',
      no: '否',
      pegs: '柱子',
      peg: '柱 {p}',
      disk: '盘 {d}',
      openCalls: '未完成的调用',
      frame: '{n} 个盘从 {from} 经 {via} 到 {to}',
      moveDone: '第 {k} 步：盘 {d} 从 {from} 到 {to}',
      items: '物品',
      volume: '体积 {v} / {cap}',
      skipped: '体积为 {v} 的物品放不下：跳过',
      solutions: '解：{n} 个',
      board: '棋盘',
      searchRecursive: '递归搜索',
      searchStack: '栈搜索',
      safe: '安全',
      attacked: '受攻击',
      bigBoard: '棋盘只画到 8×8；{n}×{n} 只显示 Q。',
      row: '第 {r} 行',
      column: '第 {c} 列',
      queenAt: '皇后在第 {r} 行第 {c} 列',
      fromZero: '列号从 0 数起',
      maze: '迷宫',
      start: '起点',
      goal: '终点',
      wall: '墙',
      deadEnd: '死路',
      pathCell: '路径第 {n} 格',
      path: '路径：S',
      goalReached: '已到达终点。',
      way: '向{way}',
      way_right: '右', way_down: '下', way_left: '左', way_up: '上',
      sayPush: '{stack} 入栈 {v}。现在是 {contents}。',
      sayPop: '{stack} 出栈 {v}。现在是 {contents}。',
      sayClear: '{stack} 已置空。',
      sayMove: '盘 {d} 从 {from} 到 {to}。',
      sayEmpty: '空',
      sayRun: '新的一轮：{title}。',
      sayEnd: '本轮结束。',
      sayQuestion: '第 {n} 题：{q} 用测验的按钮或在终端里回答。',
      sayOpenQuestion: '第 {n} 题：{q} 请在终端里输入答案。',
    },
    en: {
      htmlLang: 'en',
      menu: 'en',
      languageName: 'English',
      name_zh: 'Chinese',
      name_en: 'English',
      languageButton: 'Show the page in {language} (the menu keeps its own language: 0 switches it)',
      help: 'Type a menu number and press Enter. Ctrl-C stops a running demonstration ' +
        '(over selected text it copies). Tab leaves the terminal.',
      terminal: 'sqstack terminal: type a menu number and press Enter',
      loading: 'Loading the program…',
      // A page that cannot run.
      loadFailed: 'The program could not be loaded ({error}). Reload the page to try again.',
      fromDisk: 'This page cannot run from a file on your disk: a browser does not let a page ' +
        'opened as file:// load its program. Serve the folder with a web server instead, for ' +
        'example by running {command} in a terminal, then open {url}.',
      noWasm: 'This browser cannot run WebAssembly, which the program needs. Open the page in a ' +
        'current Firefox, Chrome, Edge or Safari (and check that WebAssembly is not turned off).',
      filesMissing: 'Some of the page’s files did not load (xterm.js or sqstack.js). Reload the page.',
      // Controls below the terminal.
      mazeLoad: 'Load maze.txt…',
      mazeLoadTitle: 'Item 15 loads this file when you answer its prompt with a key other than Enter',
      mazeNone: 'No maze.txt loaded: item 15 finds no file.',
      mazeLoaded: 'maze.txt loaded from {name} ({size} bytes): item 15 reads it when you ' +
        'answer its prompt with a key other than Enter.',
      mazeForget: 'Forget it',
      modes: 'Stacks:',
      modeOff: 'Off',
      modeOffTitle: 'Start the program anew without the stacks drawn',
      modeTrace: 'Trace',
      modeTraceTitle: 'Start the program anew as sqstack --trace: the stacks are drawn and ' +
        'each step is written in the terminal',
      modeStep: 'Step',
      modeStepTitle: 'Start the program anew as sqstack --step: each run waits at every step',
      modeQuiz: 'Quiz',
      modeQuizTitle: 'Start the program anew as sqstack --quiz: before a step is shown, ' +
        'it asks what the step will be',
      copyLink: 'Copy link to this session',
      copyLinkTitle: 'A link that opens this page and types again what was typed since the ' +
        'program started',
      copied: 'Link copied:',
      copyThis: 'Copy this link:',
      ended: 'The program has ended.',
      restart: 'Start again (Enter)',
      examples: 'Worked examples',
      examplesNote: 'Each opens the page in step mode (the quiz in quiz mode) with the lines typed for you.',
      exampleExpression: 'An expression with brackets: 3*(7-2)',
      exampleHanoi: 'Tower of Hanoi with 3 disks',
      exampleQueens: '4 queens: the recursive search, then the stack search',
      exampleMaze: 'The default maze',
      examplePalindromes: 'A palindrome and a near-miss: racecar, racecat',
      exampleBrackets: 'Brackets that match, then a mismatch: {[()]}, {[(])}',
      exampleGrowth: 'The stack s grows past 10 slots: item 1 pushes 1 to 60',
      examplePushPop: 'Push 42, then pop it',
      exampleConversion: 'Number conversion: ff from base 16 to base 2',
      examplePalindromeNumbers: 'Palindrome numbers: 17 in the bases 2 to 62',
      exampleKnapsack: 'The knapsack: volume 10, items 1 8 4 3 5 2',
      examplePlus: 'An expression with a plus: 1+2*3',
      exampleQuiz: 'Quiz: predict each step of 3*(7-2), then see it',
      // The step controls.
      stepControls: 'Step controls',
      step: 'Step',
      stepKey: 'Space',
      play: 'Play',
      pause: 'Pause',
      playKey: 'P',
      speed: 'Speed',
      speedKey: '− +',
      perSecond: '{n} steps/s',
      fastest: 'as fast as possible',
      toEnd: 'To the end of this run',
      toEndKey: 'C',
      back: 'Back',
      backKey: '←',
      forward: 'Forward',
      forwardKey: '→',
      stop: 'Stop',
      stopKey: 'Ctrl-C',
      enter: 'Enter',
      rubOut: 'Delete the last character',
      touchBar: 'Keys for touch screens',
      keysHelp: 'Keys: Space or Enter step · digits then Enter: that many steps · P play/pause · ' +
        '− + speed · C to the end of the run · ← → back and forward · Ctrl-C stop',
      statusIdle: 'No run yet: choose a stack demonstration from the menu.',
      statusPaused: 'Paused at step {k}.',
      statusPausedCount: 'Paused at step {k}; Enter goes {n} steps.',
      statusPlaying: 'Playing.',
      statusRunning: 'Running.',
      statusEnded: 'The run is over.',
      statusHistory: 'Showing step {k} of {n}; Forward or Step goes back to the newest.',
      statusTraceOnly: 'Trace mode: the program does not wait; Back and Forward show earlier steps.',
      statusQuiz: 'Quiz: answer each question with its buttons or in the terminal; Back and Forward ' +
        'show earlier steps.',
      // The quiz's question.
      quizHeading: 'Predict the step',
      quizIdle: 'Before each step the program asks what it will be. The question appears here, ' +
        'with buttons where the answers are few, and in the terminal.',
      quizChoose: 'Press an answer (or its key), or type it in the terminal and press Enter.',
      quizChooseNoKeys: 'Press an answer, or type it in the terminal and press Enter.',
      quizType: 'Type the answer in the terminal and press Enter.',
      quizAnswered: 'Answered {a}: the terminal says whether it was right.',
      quizAnsweredEmpty: 'Answered with an empty line: the terminal gives the answer.',
      quizStopped: 'Not answered: the run stopped.',
      // The panel.
      panel: 'The stacks',
      panelHide: 'Hide the drawing',
      panelShow: 'Show the drawing',
      panelEmpty: 'The stacks are drawn here when a stack demonstration runs.',
      panelHidden: 'The drawing is hidden.',
      top: 'top',
      bottom: 'bottom',
      empty: 'empty',
      element: '{n} element',
      elements: '{n} elements',
      capacity: '{n} slots',
      moreBelow: '{n} more below',
      moreRowsBelow: '{n} more rows of 10 slots below',
      pushed: 'pushed {v}',
      popped: 'popped {v}',
      cleared: 'cleared',
      grew: 'grew from {from} to {to} slots, {copied} copied',
      runOver: 'Run over: {how}.',
      how_done: 'done',
      how_interrupted: 'interrupted',
      'how_input ended': 'the input ended',
      stepOf: 'step {k}',
      line: 'the line',
      read: 'read',
      action: 'action',
      lineEnd: 'line end',
      compare: '{a} compared with {b}: {verdict}',
      same: 'the same',
      different: 'different',
      matched: '{a} matches {b}',
      stray: '{a} pairs with nothing on top: it is pushed, and the scan stops',
      conversion: '{number} from base {from} to base {to}',
      divisions: 'divisions',
      digitsSoFar: 'digits so far',
      terms: 'the value, term by term',
      sum: 'sum',
      bases: 'bases',
      base: 'base',
      digits: 'digits',
      palindrome: 'palindrome',
      yes: 'yes',
      no: 'no',
      pegs: 'the pegs',
      peg: 'peg {p}',
      disk: 'disk {d}',
      openCalls: 'the open calls',
      frame: '{n} disks from {from} via {via} to {to}',
      moveDone: 'move {k}: disk {d} from {from} to {to}',
      items: 'the items',
      volume: 'volume {v} of {cap}',
      skipped: 'the item of volume {v} does not fit: skipped',
      solutions: 'solutions: {n}',
      board: 'the board',
      searchRecursive: 'recursive search',
      searchStack: 'stack search',
      safe: 'safe',
      attacked: 'attacked',
      bigBoard: 'Boards are drawn up to 8 by 8; {n} by {n} shows Q only.',
      row: 'row {r}',
      column: 'column {c}',
      queenAt: 'queen in row {r}, column {c}',
      fromZero: 'columns from 0',
      maze: 'the maze',
      start: 'start',
      goal: 'goal',
      wall: 'wall',
      deadEnd: 'dead end',
      pathCell: 'path cell {n}',
      path: 'the path: S',
      goalReached: 'The goal is reached.',
      way: 'went {way}',
      way_right: 'right', way_down: 'down', way_left: 'left', way_up: 'up',
      // What the live region says.
      sayPush: '{stack}: push {v}. Now {contents}.',
      sayPop: '{stack}: pop {v}. Now {contents}.',
      sayClear: '{stack} cleared.',
      sayMove: 'Disk {d} from {from} to {to}.',
      sayEmpty: 'empty',
      sayRun: 'New run: {title}.',
      sayEnd: 'Run over.',
      sayQuestion: 'Question {n}: {q} Answer with the quiz’s buttons or in the terminal.',
      sayOpenQuestion: 'Question {n}: {q} Type the answer in the terminal.',
    },
  };

  // The languages, the page's first one first.
  const LANGUAGES = Object.keys(WORDS);

  function raw(lang, key) {
    const table = WORDS[lang] || WORDS.en;
    return key in table ? table[key] : WORDS.en[key];
  }

  // The text of `key` in `lang`, with each {name} replaced by values[name].
  function say(lang, key, values) {
    let text = raw(lang, key);
    if (text === undefined) return key;
    if (values) {
      text = text.replace(/\{([a-z]+)\}/gi, (whole, name) =>
        (name in values ? String(values[name]) : whole));
    }
    return text;
  }

  // The same as parts: a {name} whose value is not a string or a number is
  // that value itself (say, {code: ...} for the page to show as code).
  function sayParts(lang, key, values) {
    const text = raw(lang, key);
    if (text === undefined) return [key];
    return text.split(/(\{[a-z]+\})/i).filter((part) => part !== '').map((part) => {
      const name = /^\{([a-z]+)\}$/i.exec(part);
      if (name === null || !(name[1] in values)) return part;
      const value = values[name[1]];
      return typeof value === 'string' || typeof value === 'number' ? String(value) : value;
    });
  }

  // The language after `lang` on the language button.
  function nextLanguage(lang) {
    return LANGUAGES[(LANGUAGES.indexOf(lang) + 1) % LANGUAGES.length];
  }

  // A language's name in `lang`'s words (its own name where `lang` has none).
  function nameOf(language, lang) {
    const table = WORDS[lang] || {};
    return table['name_' + language] || WORDS[language].languageName;
  }

  // The page's language that goes with the program's menu ('zh' or 'en').
  function forMenu(menu) {
    return LANGUAGES.find((lang) => WORDS[lang].menu === menu) || null;
  }

  // The language a text of the program is in: Chinese when it has Chinese
  // characters (or full-width forms), English otherwise.
  const CHINESE = /[\u3000-\u9fff\uff00-\uffef]/;

  function languageOf(text) {
    return CHINESE.test(text) ? 'zh' : 'en';
  }

  Object.assign(exports, {
    WORDS, LANGUAGES, say, sayParts, nextLanguage, nameOf, forMenu, languageOf,
  });
})(typeof module === 'object' && module.exports ? module.exports : (window.SqstackWords = {}));
