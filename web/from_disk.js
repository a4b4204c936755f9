// A page opened from the disk (file://) says how to serve it instead. A
// browser loads no module of a page opened so, the words' table
// (lib/words.js) among them: this classic script holds its own words, in
// every language of the page, and runs before the modules would.
(function () {
  'use strict';
  if (window.location.protocol !== 'file:') return;
  const folder = decodeURIComponent(window.location.pathname.replace(/\/[^/]*$/, '')) || '.';
  const command = 'python3 -m http.server --bind 127.0.0.1 --directory "' + folder + '" 8000';
  const url = 'http://127.0.0.1:8000/';
  const WORDS = [
    ['zh-CN', '本页不能直接从磁盘上的文件打开：浏览器不允许以 file:// 打开的页面载入它的程序。' +
      '请用一个网页服务器提供这个文件夹，例如在终端里运行 {command}，然后打开 {url}。'],
    ['en', 'This page cannot run from a file on your disk: a browser does not let a page ' +
      'opened as file:// load its program. Serve the folder with a web server instead, for ' +
      'example by running {command} in a terminal, then open {url}.'],
  ];
  const box = document.getElementById('problem');
  box.replaceChildren();
  for (const [lang, text] of WORDS) {
    const p = document.createElement('p');
    p.lang = lang;
    for (const part of text.split(/(\{[a-z]+\})/)) {
      if (part === '{command}' || part === '{url}') {
        const code = document.createElement('code');
        code.textContent = part === '{command}' ? command : url;
        p.append(code);
      } else if (part !== '') {
        p.append(part);
      }
    }
    box.append(p);
  }
  box.hidden = false;
  document.getElementById('loading').hidden = true;
  document.body.classList.add('cannot-run');
}());
