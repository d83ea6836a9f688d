// The page around the app: its loading screen and the messages when the app cannot run, in the
// browser's language; zoom outside the canvas; the installed page starting from its kept copy on a
// stalled network, and a new version offered, not forced.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { afterEach, describe, test } = require('node:test');
const { ServeAndLaunch } = require('./support/session');
const { NewContext, OpenApp, WaitForFrames, WaitForInstall, State } = require('./support/browser');

const TEXTS = {
  'en-US': {
    lang: 'en', name: 'Soroban practice', tryAgain: 'Try again', newVersion: 'A new version is ready — reload',
    noWebAssembly: /does not support WebAssembly/, loadFailed: /could not be loaded/,
  },
  'ja-JP': {
    lang: 'ja', name: 'そろばん練習', tryAgain: 'もう一度', newVersion: '新しい版があります — 再読み込み',
    noWebAssembly: /WebAssembly に対応していません/, loadFailed: /読み込めませんでした/,
  },
};
const LOCALES = Object.keys(TEXTS);

const session = ServeAndLaunch();

afterEach(() => {
  session.site.stallMs = 0;
  session.site.missing.clear();
  session.site.replaced.clear();
  session.site.paced.clear();
});

// What the page shows of its own: which screens are up and their texts.
function PageScreens(page) {
  return page.evaluate(() => {
    const shown = (id) => {
      const element = document.getElementById(id);
      return element !== null && !element.hidden && getComputedStyle(element).display !== 'none';
    };
    return {
      lang: document.documentElement.lang,
      title: document.title,
      loading: shown('loading'),
      failure: shown('failure'),
      failureText: document.getElementById('failure-text').textContent,
      button: document.getElementById('try-again').textContent,
      names: [...document.querySelectorAll('.app-name')].map((element) => element.textContent),
    };
  });
}

const WaitForFailure = (page) => page.waitForFunction(() => !document.getElementById('failure').hidden);

describe('loading', () => {
  for (const locale of LOCALES) {
    const texts = TEXTS[locale];
    test(`shows the app's name and the program's download until the first frame, in ${locale}`, async () => {
      const context = await NewContext(session.browser, { locale });
      try {
        const page = await context.newPage();
        // A slow download, so that the loading screen is there long enough to be read.
        session.site.paced.set('soroban.wasm', 48 * 1024);
        await page.goto(session.site.url, { waitUntil: 'commit' });
        await page.waitForFunction(() => {
          const done = parseFloat(document.getElementById('progress-done')?.style.width || '0');
          return done > 10 && done < 100;
        });
        const loading = await PageScreens(page);
        assert.equal(loading.loading, true);
        assert.equal(loading.failure, false);
        assert.deepEqual([loading.lang, loading.title, loading.names[0]], [texts.lang, texts.name, texts.name]);
        assert.equal((await State(page)), null, 'the app has not started');

        await WaitForFrames(page, 1);
        const started = await PageScreens(page);
        assert.equal(started.loading, false);
        // The app confirms the language it shows.
        assert.deepEqual([started.lang, started.title], [texts.lang, texts.name]);
      } finally {
        await context.close();
      }
    });

    test(`says so when the browser has no WebAssembly, in ${locale}`, async () => {
      const context = await NewContext(session.browser, { locale });
      try {
        await context.addInitScript(() => { delete window.WebAssembly; });
        const page = await context.newPage();
        await page.goto(session.site.url);
        await WaitForFailure(page);
        const shown = await PageScreens(page);
        assert.match(shown.failureText, texts.noWebAssembly);
        assert.deepEqual([shown.loading, shown.button, shown.lang], [false, texts.tryAgain, texts.lang]);
      } finally {
        await context.close();
      }
    });

    for (const missing of ['soroban.wasm', 'soroban.js']) {
      test(`says so when ${missing} cannot be fetched, and Try again loads the app, in ${locale}`, async () => {
        const context = await NewContext(session.browser, { locale });
        try {
          session.site.missing.add(missing);
          const page = await context.newPage();
          await page.goto(session.site.url);
          await WaitForFailure(page);
          const shown = await PageScreens(page);
          assert.match(shown.failureText, texts.loadFailed);
          assert.deepEqual([shown.loading, shown.button], [false, texts.tryAgain]);

          session.site.missing.clear();
          await page.click('#try-again');
          await WaitForFrames(page, 3);
          assert.equal((await PageScreens(page)).failure, false);
        } finally {
          await context.close();
        }
      });
    }
  }

  test('without JavaScript the page says it needs it, in both languages', async () => {
    const context = await NewContext(session.browser, { javaScriptEnabled: false });
    try {
      const page = await context.newPage();
      await page.goto(session.site.url);
      const text = await page.evaluate(() => document.body.innerText);
      assert.match(text, /This app needs JavaScript/);
      assert.match(text, /JavaScript が必要です/);
      assert.equal(await page.isVisible('#loading'), false);
    } finally {
      await context.close();
    }
  });
});

describe('keeping the records', () => {
  // The app tells the page of the first result (the whole test is taken in addsub.test.js); here the
  // page's side: what it says for each answer of the session.browser, in each language.
  const cases = [
    { locale: 'en-US', answer: true, line: 'Your records are kept: the browser will not clear them.' },
    { locale: 'en-US', answer: false, line: 'The browser may clear your records when the device runs low on space.' },
    { locale: 'ja-JP', answer: true, line: '記録は保存されます。ブラウザーが消すことはありません。' },
    { locale: 'ja-JP', answer: false, line: '端末の空きが少なくなると、ブラウザーが記録を消すことがあります。' },
  ];
  for (const { locale, answer, line } of cases) {
    test(`says the browser ${answer ? 'agreed' : 'refused'} to keep them, in ${locale}`, async () => {
      const context = await NewContext(session.browser, { locale });
      try {
        await context.addInitScript((agreed) => {
          navigator.storage.persist = () => Promise.resolve(agreed);
        }, answer);
        const { page } = await OpenApp(context, session.site.url);
        assert.equal(await page.isVisible('#notice'), false);
        await page.evaluate(() => window.Module.onFirstResult());
        await page.waitForSelector('#notice-text', { state: 'visible' });
        assert.equal(await page.textContent('#notice-text'), line);
        assert.deepEqual(await page.evaluate(() => window.sorobanStorage), { asked: true, persisted: answer });
      } finally {
        await context.close();
      }
    });
  }
});

describe('zoom', () => {
  // A pinch at a point of the page, made with the trackpad's gesture: headless Chromium zooms a
  // phone-sized page with it as with two fingers, and only where the page allows zooming.
  async function PinchAt(page, point) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Input.synthesizePinchGesture',
                       { x: point.x, y: point.y, scaleFactor: 2, relativeSpeed: 800, gestureSourceType: 'mouse' });
    await page.waitForTimeout(300);
    return page.evaluate(() => window.visualViewport.scale);
  }

  test('the page zooms where it is not the canvas; the canvas keeps its own pinch', async () => {
    const context = await NewContext(session.browser, { isMobile: true });
    try {
      const viewport = await (async () => {
        const page = await context.newPage();
        await page.goto(session.site.url);
        return page.evaluate(() => document.querySelector('meta[name=viewport]').content);
      })();
      assert.doesNotMatch(viewport, /user-scalable\s*=\s*no|maximum-scale/);

      const { page } = await OpenApp(context, session.site.url);
      assert.equal(await PinchAt(page, { x: 195, y: 390 }), 1, 'a pinch on the canvas is the app\'s');

      // The same page with a message over the canvas, which a learner may want larger.
      await context.addInitScript(() => { delete window.WebAssembly; });
      await page.reload();
      await WaitForFailure(page);
      assert.ok(await PinchAt(page, { x: 195, y: 390 }) > 1.2, 'a pinch on the message zooms the page');
    } finally {
      await context.close();
    }
  });
});

describe('the installed page', () => {
  test('starts from its kept copy within a second while every request stalls for ten', async () => {
    const context = await NewContext(session.browser);
    try {
      const { page } = await OpenApp(context, session.site.url);
      await WaitForInstall(page);
      session.site.stallMs = 10000;
      const again = await context.newPage();
      await again.goto(session.site.url, { waitUntil: 'commit' });
      await WaitForFrames(again, 1);
      const firstFrameAt = (await State(again)).firstFrameAt;
      assert.ok(firstFrameAt < 1000, `first frame ${firstFrameAt.toFixed(0)} ms after navigation`);
      assert.ok(session.site.requests > 0);
    } finally {
      await context.close();
    }
  });

  for (const locale of LOCALES) {
    test(`offers a new version without switching to it until asked, in ${locale}`, async () => {
      const context = await NewContext(session.browser, { locale });
      try {
        const { page } = await OpenApp(context, session.site.url);
        await WaitForInstall(page);
        const keptBefore = await page.evaluate(() => caches.keys());
        // The next build: a worker of another version, as a changed file makes.
        const worker = fs.readFileSync(path.join(session.site.folder, 'sw.js'), 'utf8');
        session.site.replaced.set('sw.js', worker.replace("var CACHE = 'soroban-", "var CACHE = 'soroban-next-"));
        await page.evaluate(() => { window.sameVisit = true; });
        await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());

        await page.waitForSelector('#notice-action', { state: 'visible' });
        assert.equal(await page.textContent('#notice-action'), TEXTS[locale].newVersion);
        // Still the same visit of the same version: nothing was reloaded.
        assert.equal(await page.evaluate(() => window.sameVisit), true);
        assert.deepEqual(await page.evaluate(() => caches.keys()).then((names) => names.filter((n) => keptBefore.includes(n))),
                         keptBefore);

        await Promise.all([page.waitForEvent('load'), page.click('#notice-action')]);
        await WaitForFrames(page, 1);
        assert.equal(await page.evaluate(() => window.sameVisit), undefined);
        const kept = await page.evaluate(() => caches.keys());
        assert.equal(kept.length, 1);
        assert.match(kept[0], /^soroban-next-/);
      } finally {
        await context.close();
      }
    });
  }
});
