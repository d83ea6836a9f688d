// The page around the app: its name and a progress bar until the first frame, a message with
// "Try again" when the app cannot run, the page's language, the offline worker and the one line at
// the foot of the page for news (a new version, whether the browser keeps the records).
'use strict';
(function() {
  // soroban.wasm's size in bytes, filled in when the page's folder is put together: a compressed
  // download does not tell it.
  var WASM_BYTES = Number('@SOROBAN_WASM_BYTES@') || 0;

  // How long a line of news stays at the foot of the page; a new version's stays until taken.
  var NOTICE_SECONDS = 8;

  var TEXTS = {
    en: {
      name: 'Soroban practice',
      noWebAssembly: 'This browser cannot run the app: it does not support WebAssembly. ' +
                     'Please open the page in an up-to-date browser.',
      loadFailed: 'The app could not be loaded. Check the connection and try again.',
      tryAgain: 'Try again',
      newVersion: 'A new version is ready — reload',
      recordsKept: 'Your records are kept: the browser will not clear them.',
      recordsMayGo: 'The browser may clear your records when the device runs low on space.',
    },
    ja: {
      name: 'そろばん練習',
      noWebAssembly: 'このブラウザーではアプリを動かせません（WebAssembly に対応していません）。' +
                     '新しいブラウザーで開いてください。',
      loadFailed: 'アプリを読み込めませんでした。接続を確かめて、もう一度お試しください。',
      tryAgain: 'もう一度',
      newVersion: '新しい版があります — 再読み込み',
      recordsKept: '記録は保存されます。ブラウザーが消すことはありません。',
      recordsMayGo: '端末の空きが少なくなると、ブラウザーが記録を消すことがあります。',
    },
  };

  var $ = function(id) { return document.getElementById(id); };
  // The language the app shows: Japanese for a Japanese browser, as the app decides it, until the
  // app says which it chose.
  var language = /^ja/i.test(navigator.language || '') ? 'ja' : 'en';
  var failed = false;
  // Set when the learner asked for the new version: the page reloads once it is in charge.
  var takingOver = false;

  function Text(key) {
    return TEXTS[language][key];
  }

  function ShowLanguage(chosen) {
    language = chosen;
    document.documentElement.lang = chosen;
    document.title = Text('name');
    var manifest = chosen === 'ja' ? 'manifest.ja.webmanifest' : 'manifest.webmanifest';
    if ($('manifest').getAttribute('href') !== manifest) $('manifest').setAttribute('href', manifest);
    var names = document.querySelectorAll('.app-name');
    for (var i = 0; i < names.length; ++i) names[i].textContent = Text('name');
    $('try-again').textContent = Text('tryAgain');
  }

  function Fail(key, detail) {
    if (failed) return;
    failed = true;
    if (detail) console.warn('soroban: ' + detail);
    $('loading').hidden = true;
    $('failure-text').textContent = Text(key);
    $('failure').hidden = false;
  }

  function ShowProgress(bytes) {
    var share = WASM_BYTES > 0 ? Math.min(1, bytes / WASM_BYTES) : 0;
    $('progress-done').style.width = (share * 100).toFixed(1) + '%';
    $('progress').setAttribute('aria-valuenow', Math.round(share * 100));
  }

  // A line at the foot of the page; with an action, the line is a button that does it.
  function Notice(text, onAction) {
    var line = $('notice-text');
    var button = $('notice-action');
    line.hidden = !!onAction;
    button.hidden = !onAction;
    line.textContent = onAction ? '' : text;
    button.textContent = onAction ? text : '';
    button.onclick = onAction || null;
    $('notice').hidden = false;
  }

  // The program's download, counted as it arrives, and compiled while it does.
  function InstantiateWasm(imports, receive) {
    fetch('soroban.wasm').then(function(response) {
      if (!response.ok) throw new Error('soroban.wasm: HTTP ' + response.status);
      var bytes = 0;
      var reader = response.body.getReader();
      var counted = new ReadableStream({
        pull: function(controller) {
          return reader.read().then(function(part) {
            if (part.done) {
              controller.close();
              return;
            }
            bytes += part.value.byteLength;
            ShowProgress(bytes);
            controller.enqueue(part.value);
          });
        },
      });
      var body = new Response(counted, {headers: {'Content-Type': 'application/wasm'}});
      return WebAssembly.instantiateStreaming(body, imports);
    }).then(function(result) {
      receive(result.instance, result.module);
    }).catch(function(error) {
      Fail('loadFailed', String(error));
    });
    return {};
  }

  // The answer to the request for persistent storage, asked once a visit, after the first test.
  function AskToKeepRecords() {
    var storage = navigator.storage;
    if (!storage || typeof storage.persist !== 'function') {
      Notice(Text('recordsMayGo'));
      window.sorobanStorage = {asked: true, persisted: false};
      return;
    }
    window.sorobanStorage = {asked: true, persisted: null};
    storage.persist().then(function(persisted) {
      window.sorobanStorage.persisted = persisted;
      var text = Text(persisted ? 'recordsKept' : 'recordsMayGo');
      Notice(text);
      setTimeout(function() {
        if ($('notice-text').textContent === text) $('notice').hidden = true;
      }, NOTICE_SECONDS * 1000);
    }, function() {
      window.sorobanStorage.persisted = false;
      Notice(Text('recordsMayGo'));
    });
  }

  function WatchForNewVersion(registration) {
    if (!registration) return;
    var ready = function(worker) {
      // A worker installed beside the one in charge is a new version, which waits for the learner.
      if (!navigator.serviceWorker.controller) return;
      Notice(Text('newVersion'), function() {
        takingOver = true;
        worker.postMessage('take-over');
      });
    };
    if (registration.waiting) ready(registration.waiting);
    registration.addEventListener('updatefound', function() {
      var worker = registration.installing;
      if (!worker) return;
      worker.addEventListener('statechange', function() {
        if (worker.state === 'installed') ready(worker);
      });
    });
    navigator.serviceWorker.addEventListener('controllerchange', function() {
      if (takingOver) location.reload();
    });
  }

  // The offline worker is looked for once the app runs: its first download of every file would
  // otherwise share the network with the app's own.
  function RegisterWorker() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').then(WatchForNewVersion).catch(function(error) {
      console.warn('offline use unavailable: ' + error);
    });
  }

  ShowLanguage(language);
  $('try-again').addEventListener('click', function() { location.reload(); });
  $('canvas').addEventListener('contextmenu', function(e) { e.preventDefault(); });

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    Fail('noWebAssembly', 'no WebAssembly');
    return;
  }
  $('loading').hidden = false;

  window.Module = {
    canvas: $('canvas'),
    instantiateWasm: InstantiateWasm,
    onFirstFrame: function() {
      $('loading').hidden = true;
      // After the frame under way, which this is called from.
      setTimeout(RegisterWorker, 0);
    },
    onLanguage: function(isJapanese) { ShowLanguage(isJapanese ? 'ja' : 'en'); },
    onFirstResult: AskToKeepRecords,
    onAbort: function(what) { Fail('loadFailed', 'aborted: ' + what); },
  };

  var program = document.createElement('script');
  program.src = 'soroban.js';
  program.onerror = function() { Fail('loadFailed', 'soroban.js could not be loaded'); };
  document.body.appendChild(program);

})();
