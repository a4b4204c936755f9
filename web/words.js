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
      loadFailed: '程序没能载入：它的文件 sqstack.wasm 缺失或没有收到。请重新载入页面。' +
        '如果还是不行，说明这个网页的文件夹不完整：请把整个文件夹重新复制到网页服务器上' +
        '（或者用 bash tools/build_web.sh 重新生成）。',
      loadFailedDetails: '技术细节',
      fromDisk: '本页不能直接从磁盘上的文件打开：浏览器不允许以 file:// 打开的页面载入它的程序。' +
        '请用一个网页服务器提供这个文件夹，例如在终端里运行 {command}，然后打开 {url}。',
      noWasm: '这个浏览器不能运行 WebAssembly，而程序需要它。请用新版的 Firefox、Chrome、Edge 或 ' +
        'Safari 打开本页（并确认没有关闭 WebAssembly）。',
      filesMissing: '本页的一部分文件没有收到，页面无法运行。请重新载入页面；如果还是不行，' +
        '请把整个网页文件夹重新复制到网页服务器上。',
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
      quizIdle: '每一步显示之前，程序先问这一步会怎样。问题出现在这里，附有答案的按钮或输入框，也出现在终端里。',
      quizChoose: '点一个答案（或按它的键），或在终端里输入后按回车。',
      quizChooseNoKeys: '点一个答案，或在终端里输入后按回车。',
      quizType: '在这里或在终端里输入答案后按回车。',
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
      frameOne: '1 个盘从 {from} 经 {via} 到 {to}',
      moveDone: '第 {k} 步：盘 {d} 从 {from} 到 {to}',
      items: '物品',
      volume: '体积 {v} / {cap}',
      skipped: 'W{i} = {v} 放不下：跳过',
      itemNamed: 'W{i} = {v}',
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
      fromOne: '列号从 1 数起',
      maze: '迷宫',
      start: '起点',
      goal: '终点',
      wall: '墙',
      open: '通道',
      deadEnd: '死路',
      pathCell: '路径第 {n} 格',
      path: '路径：S',
      goalReached: '已到达终点。',
      way: '向{way}',
      way_right: '右', way_down: '下', way_left: '左', way_up: '上',
      sayPush: '{stack} 入栈 {v}。现在是 {contents}。',
      sayPop: '{stack} 出栈 {v}。现在是 {contents}。',
      sayClear: '{stack} 已置空。',
      sayMove: '盘 {d} 从 {from} 到 {to}，由调用 {call} 移动；未完成的调用 {n} 个。',
      sayCall: '调用 {call} 开始；未完成的调用 {n} 个。',
      sayReturn: '调用 {call} 返回；未完成的调用 {n} 个。',
      callWords: '把 {n} 个盘从 {from} 经 {via} 移到 {to}',
      sayDivision: '{dividend} 除以 {base} 得 {quotient} 余 {remainder}：数字 {digit} 放在最前，现在是 {digits}。',
      sayEmpty: '空',
      sayRun: '新的一轮：{title}。',
      sayEnd: '本轮结束。',
      sayQuestion: '第 {n} 题：{q} 用测验的按钮或在终端里回答。',
      sayOpenQuestion: '第 {n} 题：{q} 请在测验的输入框或终端里输入答案。',
      // The page on a phone: the drawing or the terminal.
      viewSwitch: '显示',
      viewDrawing: '图示',
      viewTerminal: '终端',
      // The scrubber over the run's steps.
      scrub: '步骤',
      scrubOf: '第 {k} 步，共 {n} 步',
      scrubSoFar: '第 {k} 步，到目前为止共 {n} 步',
      scrubNone: '还没有步骤',
      statusEarliest: '这一轮很长：后退最早只能到第 {k} 步。',
      sessionLink: '本次会话的链接',
      stacksFound: '第 {k} 步开始时的栈（与表中这一行相同）',
      stacksForNext: '第 {k} 步开始时的栈',
      // The quiz: its box, the verdict and the results.
      quizScore: '得分：{q} 题答对 {r} 题',
      quizTypeLabel: '你的答案',
      quizSubmit: '回答',
      quizAllowedDigits: '可用的数字：{digits}',
      quizAllowedCharacter: '一个字符；空格写作 space 或 空格',
      quizAllowedNumber: '一个整数',
      verdictRight: '✓ 答对了：{a}',
      verdictWrong: '✗ 答错了：答案是 {e}，你答的是 {a}。',
      verdictShown: '答案是 {e}。',
      verdictWhy: '原因：',
      verdictLast: '上一题',
      quizRunOver: '本轮结束：{q} 题答对 {r} 题。',
      quizRunOverNone: '本轮结束，没有提问。',
      sayVerdictRight: '答对了：{a}。',
      sayVerdictWrong: '答错了：答案是 {e}，你答的是 {a}。',
      sayVerdictShown: '答案是 {e}。',
      meaning_relation_lt: '入栈',
      meaning_relation_gt: '归约',
      meaning_relation_eq: '配对',
      meaning_yes: '是',
      meaning_no: '否',
      meaning_push: '装入',
      meaning_skip: '跳过',
      meaning_way_r: '右',
      meaning_way_d: '下',
      meaning_way_l: '左',
      meaning_way_u: '上',
      meaning_way_b: '回退',
      pegsMove: '{from} → {to}',
      resultsHeading: '测验结果',
      resultLine: '{title}：{q} 题答对 {r} 题',
      resultStopped: '{title}：{q} 题答对 {r} 题（{how}）',
      downloadName: '你的名字',
      downloadButton: '下载我的答案',
      downloadNote: '把本次测验的记录（每一轮、每个问题和你的答案）存为 sqstack-名字-日期.jsonl，' +
        '交给老师用 sqstack --report 汇总。除非你保存它，或者本页在课程平台里打开，任何内容都不会离开这个页面。',
      downloadSaved: '已保存为 {file}。',
      linkRefused: '链接里的第 {n} 行含有控制字符 {c}（{line}）：链接的各行都没有输入。',
      pasteRefused: '粘贴的文字第 {n} 行含有控制字符 {c}（{line}）：没有输入。',
      lmsBroken: '没能连上课程平台：你的答案不会记录到课程里，但仍可用“下载我的答案”保存。',
      lmsMissing: '本页是为课程平台准备的，但这里没有课程平台：你的答案只留在这个页面里，可用“下载我的答案”保存。',
      title_1: '建栈',
      title_2: '显示栈',
      title_3: '入栈 {v}',
      title_4: '出栈',
      title_5: '取栈顶',
      title_6: '置空栈',
      title_7: '回文 {line}',
      title_8: '{number} 从 {from} 进制转为 {to} 进制',
      title_9: '回文数 {number}',
      title_10: '括号 {line}',
      title_11: '汉诺塔 {n} 个盘',
      title_11_one: '汉诺塔 1 个盘',
      title_12: '表达式 {line}',
      title_13: '背包 容量 {capacity}',
      title_14: '{n} 皇后，{search}',
      title_15: '迷宫',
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
      loadFailed: 'The program did not load: its file sqstack.wasm is missing or did not arrive. ' +
        'Reload the page. If that does not help, the page’s folder is incomplete: copy the whole ' +
        'folder to the web server again (or make it anew with bash tools/build_web.sh).',
      loadFailedDetails: 'Technical details',
      fromDisk: 'This page cannot run from a file on your disk: a browser does not let a page ' +
        'opened as file:// load its program. Serve the folder with a web server instead, for ' +
        'example by running {command} in a terminal, then open {url}.',
      noWasm: 'This browser cannot run WebAssembly, which the program needs. Open the page in a ' +
        'current Firefox, Chrome, Edge or Safari (and check that WebAssembly is not turned off).',
      filesMissing: 'Some of the page’s files did not arrive, so the page cannot run. Reload the page; ' +
        'if that does not help, copy the whole folder of the page to the web server again.',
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
        'with a button for each answer or a field to type it in, and in the terminal.',
      quizChoose: 'Press an answer (or its key), or type it in the terminal and press Enter.',
      quizChooseNoKeys: 'Press an answer, or type it in the terminal and press Enter.',
      quizType: 'Type the answer here or in the terminal and press Enter.',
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
      frameOne: '1 disk from {from} via {via} to {to}',
      moveDone: 'move {k}: disk {d} from {from} to {to}',
      items: 'the items',
      volume: 'volume {v} of {cap}',
      skipped: 'W{i} = {v} does not fit: skipped',
      itemNamed: 'W{i} = {v}',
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
      fromOne: 'columns from 1',
      maze: 'the maze',
      start: 'start',
      goal: 'goal',
      wall: 'wall',
      open: 'open cell',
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
      sayMove: 'Disk {d} from {from} to {to}, moved by the call {call}; {n} calls open.',
      sayCall: 'The call {call} opens; {n} calls open.',
      sayReturn: 'The call {call} returns; {n} calls open.',
      callWords: 'move {n} from {from} via {via} to {to}',
      sayDivision: '{dividend} divided by {base} is {quotient}, remainder {remainder}: ' +
        'the digit {digit} goes in front, {digits} so far.',
      sayEmpty: 'empty',
      sayRun: 'New run: {title}.',
      sayEnd: 'Run over.',
      sayQuestion: 'Question {n}: {q} Answer with the quiz’s buttons or in the terminal.',
      sayOpenQuestion: 'Question {n}: {q} Type the answer in the quiz’s field or in the terminal.',
      // The page on a phone: the drawing or the terminal.
      viewSwitch: 'Show',
      viewDrawing: 'Drawing',
      viewTerminal: 'Terminal',
      // The scrubber over the run's steps.
      scrub: 'Steps',
      scrubOf: 'step {k} of {n}',
      scrubSoFar: 'step {k} of {n} so far',
      scrubNone: 'no steps yet',
      statusEarliest: 'A very long run: Back reaches step {k} at the earliest.',
      sessionLink: 'The link to this session',
      stacksFound: 'the stacks as step {k} finds them (as its row in the table shows them)',
      stacksForNext: 'the stacks as step {k} finds them',
      // The quiz: its box, the verdict and the results.
      quizScore: 'score: {r} of {q}',
      quizTypeLabel: 'Your answer',
      quizSubmit: 'Answer',
      quizAllowedDigits: 'digits allowed: {digits}',
      quizAllowedCharacter: 'one character; a blank as space',
      quizAllowedNumber: 'a whole number',
      verdictRight: '✓ Right: {a}',
      verdictWrong: '✗ Not quite: the answer is {e}; you answered {a}.',
      verdictShown: 'The answer is {e}.',
      verdictWhy: 'Why:',
      verdictLast: 'The last question',
      quizRunOver: 'The run is over: {r} of {q} right.',
      quizRunOverNone: 'The run is over; it asked nothing.',
      sayVerdictRight: 'Right: {a}.',
      sayVerdictWrong: 'Not quite: the answer is {e}; you answered {a}.',
      sayVerdictShown: 'The answer is {e}.',
      meaning_relation_lt: 'push',
      meaning_relation_gt: 'reduce',
      meaning_relation_eq: 'pair',
      meaning_yes: 'yes',
      meaning_no: 'no',
      meaning_push: 'push',
      meaning_skip: 'skip',
      meaning_way_r: 'right',
      meaning_way_d: 'down',
      meaning_way_l: 'left',
      meaning_way_u: 'up',
      meaning_way_b: 'back',
      pegsMove: '{from} → {to}',
      resultsHeading: 'Your results',
      resultLine: '{title}: {r} of {q} right',
      resultStopped: '{title}: {r} of {q} right ({how})',
      downloadName: 'Your name',
      downloadButton: 'Download my answers',
      downloadNote: 'Saves this session’s record (each run, each question and your answer) as ' +
        'sqstack-NAME-DATE.jsonl, for your teacher to gather with sqstack --report. Nothing leaves ' +
        'this page unless you save it, or the page runs inside your course’s learning system.',
      downloadSaved: 'Saved as {file}.',
      linkRefused: 'Line {n} of the link holds a control character, {c} ({line}): none of the ' +
        'link’s lines were typed.',
      pasteRefused: 'Line {n} of the pasted text holds a control character, {c} ({line}): it was not typed.',
      lmsBroken: 'The course’s learning system could not be reached: your answers are not recorded ' +
        'there. “Download my answers” still saves them.',
      lmsMissing: 'This page was made for a course’s learning system, but there is none here: your ' +
        'answers stay in this page. “Download my answers” saves them.',
      title_1: 'create stack',
      title_2: 'show stack',
      title_3: 'push {v}',
      title_4: 'pop',
      title_5: 'get top',
      title_6: 'clear stack',
      title_7: 'palindrome {line}',
      title_8: 'convert {number} from base {from} to base {to}',
      title_9: 'palindrome number {number}',
      title_10: 'brackets {line}',
      title_11: 'hanoi {n} disks',
      title_11_one: 'hanoi 1 disk',
      title_12: 'expression {line}',
      title_13: 'knapsack volume {capacity}',
      title_14: '{n} queens, {search}',
      title_15: 'maze',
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

  // A run's title in `lang`'s words, from the fields of its run event (whose
  // own title is English); `fallback` for a run this table has no words for.
  function runTitle(lang, run, fallback) {
    const item = run && run.item;
    if (raw(lang, 'title_' + item) === undefined) return fallback || (run && run.title) || '';
    const pushed = /^push (.*)$/.exec(run.title || '');
    const values = {
      line: Array.isArray(run.line) ? run.line.join('') : typeof run.line === 'string' ? run.line : '',
      number: run.number, from: run.from, to: run.to, capacity: run.capacity,
      n: item === 11 ? run.disks : run.n,
      v: pushed ? pushed[1] : '',
      search: say(lang, run.search === 'stack' ? 'searchStack' : 'searchRecursive'),
    };
    return say(lang, item === 11 && Number(run.disks) === 1 ? 'title_11_one' : 'title_' + item, values);
  }

  Object.assign(exports, {
    WORDS, LANGUAGES, say, sayParts, nextLanguage, nameOf, forMenu, languageOf, runTitle,
  });
})(typeof module === 'object' && module.exports ? module.exports : (window.SqstackWords = {}));
