// The browser app in headless Chromium: it loads cleanly, beads follow fingers, Clear sweeps,
// records outlive a reload and the app starts again without a network.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const { ServeAndLaunch } = require('./support/session');
const {
  LaunchWithProfile, NewContext, OpenApp, WaitForFrames, WaitForInstall, NextFrames, State, Rect, Centre, Touches,
} = require('./support/browser');

const RECORD_FILES = ['AddSubGrade.xml', 'ColorSetting.xml', 'DivGrade.xml', 'FlashRecord.xml', 'LayoutSetting.xml',
                      'LessonProgress.xml', 'MistakeNotebook.xml', 'MulGrade.xml', 'RateReq.xml', 'ReadingRecord.xml',
                      'RewardMng.xml', 'SoundSetting.xml', 'TestHistory.xml', 'TouchSetting.xml'];

const session = ServeAndLaunch();

// The value the abacus shows once a test's beads have settled.
async function SettledValue(page, expected) {
  await page.waitForFunction((v) => window.sorobanTest.state().value === v, expected, { timeout: 5000 })
    .catch(() => {});
  return (await State(page)).value;
}

describe('loading', () => {
  const languages = [
    { locale: 'en-US', caption: 'Clear' },
    { locale: 'ja-JP', caption: 'ご破算' },
  ];
  for (const { locale, caption } of languages) {
    test(`loads without console errors and fills the page in ${locale}`, async () => {
      const context = await NewContext(session.browser, { locale });
      try {
        const { page, errors } = await OpenApp(context, session.site.url);
        const size = await page.evaluate(() => {
          const canvas = document.getElementById('canvas');
          return { width: canvas.width, height: canvas.height, touchAction: getComputedStyle(canvas).touchAction };
        });
        // The canvas is as large as the page in device pixels; the browser leaves touches to the app.
        assert.deepEqual(size, { width: 780, height: 1560, touchAction: 'none' });
        assert.equal((await Rect(page, 'ResetSorobanButtonText')).text, caption);
        assert.equal((await State(page)).value, '0');
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }

  test('follows the page when it is resized', async () => {
    const context = await NewContext(session.browser, { deviceScaleFactor: 1 });
    try {
      const { page } = await OpenApp(context, session.site.url);
      const narrow = await Rect(page, 'SorobanFrame');
      // Still upright, but wider than the layout's 9:16.
      await page.setViewportSize({ width: 600, height: 800 });
      await NextFrames(page, 3);
      const canvas = await page.evaluate(() => [document.getElementById('canvas').width,
                                                  document.getElementById('canvas').height]);
      assert.deepEqual(canvas, [600, 800]);
      // The 720x1280 layout now fits the page's 800 pixels of height (it fitted 390 of width),
      // centred between bars.
      const wide = await Rect(page, 'SorobanFrame');
      const expected = narrow.w * (800 / 1280) / (390 / 720);
      assert.ok(Math.abs(wide.w - expected) < 1, `${wide.w} wide, ${expected} expected`);
      assert.ok(Math.abs(wide.x + wide.w / 2 - 300) < 1, `centred at ${wide.x + wide.w / 2}`);
    } finally {
      await context.close();
    }
  });

  test('draws the abacus inside the layout and the bars outside it', async () => {
    // An upright page wider than the layout's 9:16 puts bars left and right.
    const context = await NewContext(session.browser, { viewport: { width: 600, height: 800 }, deviceScaleFactor: 1 });
    try {
      const { page } = await OpenApp(context, session.site.url);
      const bead = Centre(await Rect(page, 'Rod0Dama5'));
      const frame = await Rect(page, 'SorobanFrame');
      const pixels = await page.evaluate(([beadPoint, framePoint]) => {
        const canvas = document.getElementById('canvas');
        const ctx = canvas.getContext('2d');
        const at = (p) => Array.from(ctx.getImageData(Math.round(p.x), Math.round(p.y), 1, 1).data.slice(0, 3));
        return { bar: at({ x: 5, y: 400 }), bead: at(beadPoint), frame: at(framePoint) };
      }, [bead, { x: frame.x + 3, y: frame.y + frame.h / 2 }]);
      assert.deepEqual(pixels.bar, [28, 26, 23]);
      // The bead's brown, shaded, and the frame's dark wood.
      assert.ok(pixels.bead[0] > pixels.bead[2] && pixels.bead[0] > 40 && pixels.bead[0] < 200, `bead ${pixels.bead}`);
      assert.deepEqual(pixels.frame, [58, 34, 18]);
    } finally {
      await context.close();
    }
  });
});

describe('touches', () => {
  let context;
  let page;
  let errors;
  let touches;

  before(async () => {
    context = await NewContext(session.browser);
    ({ page, errors } = await OpenApp(context, session.site.url));
    touches = await Touches.On(page);
  });

  after(async () => {
    await context.close();
  });

  test('a finger pushes a one-bead up to the beam and the value counts it', async () => {
    // No sound before the first touch: browsers allow none.
    assert.equal((await page.evaluate(() => window.sorobanTest.audio())).state, 'none');
    const bead = await Rect(page, 'Rod0Dama1_0');
    await touches.Start({ id: 1, ...Centre(bead) });
    await touches.MoveBy([1], 0, -bead.h * 1.6);
    await touches.End(1);
    assert.equal(await SettledValue(page, '1'), '1');
    assert.ok((await Rect(page, 'Rod0Dama1_0')).y < bead.y, 'the bead moved up');
    // The touch started the sound; the bead's click was played from the synthesized clips.
    const audio = await page.evaluate(() => window.sorobanTest.audio());
    assert.equal(audio.clips, 8);
    assert.ok(audio.plays >= 1, `plays ${audio.plays} in state ${audio.state}`);
  });

  test('two fingers at once move beads on two rods', async () => {
    const tens = await Rect(page, 'Rod1Dama1_0');
    const hundreds = await Rect(page, 'Rod2Dama5');
    await touches.Start({ id: 2, ...Centre(tens) }, { id: 3, ...Centre(hundreds) });
    // Both fingers move in the same events: the tens' one-bead up, the hundreds' five-bead down.
    for (let step = 0; step < 6; ++step) {
      await touches.MoveBy([2], 0, -tens.h * 1.6 / 6, 1);
      await touches.MoveBy([3], 0, hundreds.h * 1.6 / 6, 1);
    }
    await touches.End(2, 3);
    assert.equal(await SettledValue(page, '511'), '511');
  });

  test('Clear sweeps the abacus back to zero', async () => {
    assert.notEqual((await State(page)).value, '0');
    await touches.Tap(Centre(await Rect(page, 'ResetSorobanButton')));
    assert.equal(await SettledValue(page, '0'), '0');
  });

  test('the mouse drags a bead as finger 0', async () => {
    const bead = Centre(await Rect(page, 'Rod0Dama1_0'));
    const height = (await Rect(page, 'Rod0Dama1_0')).h;
    await page.mouse.move(bead.x, bead.y);
    await page.mouse.down();
    await page.mouse.move(bead.x, bead.y - height * 1.6, { steps: 6 });
    await page.mouse.up();
    assert.equal(await SettledValue(page, '1'), '1');
  });

  test('nothing went to the console as an error', () => {
    assert.deepEqual(errors, []);
  });
});

describe('layout', () => {
  test('in the layout menu two fingers pinch the abacus larger and the mouse wheel shrinks it', async () => {
    const context = await NewContext(session.browser);
    try {
      const { page, errors } = await OpenApp(context, session.site.url);
      const touches = await Touches.On(page);
      for (const name of ['SettingButton', 'LayoutMenuButton']) {
        await page.waitForFunction((n) => {
          const button = window.sorobanTest.rect(n);
          return button?.active && button.alpha === 1 && button.interactable;
        }, name);
        await touches.Tap(Centre(await Rect(page, name)));
      }
      // In layout mode once its Done button shows.
      await page.waitForFunction(() => {
        const done = window.sorobanTest.rect('LayoutCloseButton');
        return done?.active && done.alpha === 1 && done.interactable;
      });
      const start = await Rect(page, 'SorobanFrame');
      const centre = Centre(start);
      await touches.Start({ id: 1, x: centre.x - 60, y: centre.y }, { id: 2, x: centre.x + 60, y: centre.y });
      for (let step = 0; step < 6; ++step) {
        await touches.MoveBy([1], -8, 0, 1);
        await touches.MoveBy([2], 8, 0, 1);
      }
      await touches.End(1, 2);
      const pinched = await Rect(page, 'SorobanFrame');
      assert.ok(pinched.w > start.w * 1.1, `pinched from ${start.w} to ${pinched.w}`);

      await page.mouse.move(centre.x, centre.y);
      await page.mouse.wheel(0, 300); // Towards the user: smaller.
      await NextFrames(page, 5);
      const wheeled = await Rect(page, 'SorobanFrame');
      assert.ok(wheeled.w < pinched.w * 0.95, `wheeled from ${pinched.w} to ${wheeled.w}`);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

describe('orientation', () => {
  test('a page turned on its side shows the menu on the left and the abacus on the right, and back', async () => {
    const context = await NewContext(session.browser);
    try {
      const { page, errors } = await OpenApp(context, session.site.url);
      const Sides = async () => ({
        menu: Centre(await Rect(page, 'SelectMenuWindow')).x,
        abacus: Centre(await Rect(page, 'SorobanFrame')).x,
        bottom: (await Rect(page, 'ResetSorobanButton')).y,
      });
      const Turned = (width) => page.waitForFunction((w) => {
        const frame = window.sorobanTest.rect('SorobanFrame');
        return frame && frame.x + frame.w / 2 > w / 2;
      }, width);

      // The page is taller than 9:16: the abacus's row of buttons sits near its bottom edge.
      const upright = await Sides();
      assert.ok(upright.bottom > 780 * 0.85, `the Clear button's top at ${upright.bottom} of 780`);

      await page.setViewportSize({ width: 844, height: 390 });
      await Turned(844);
      const turned = await Sides();
      assert.ok(turned.menu < 844 / 2, `menu centred at ${turned.menu}`);
      assert.ok(turned.abacus > 844 / 2, `abacus centred at ${turned.abacus}`);

      await page.setViewportSize({ width: 390, height: 780 });
      await page.waitForFunction(() => {
        const frame = window.sorobanTest.rect('SorobanFrame');
        return frame && Math.abs(frame.x + frame.w / 2 - 195) < 2;
      });
      assert.deepEqual(await Sides(), upright);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

describe('records and offline use', () => {
  test('the records outlive a reload: the start count goes on from the stored one', async () => {
    const context = await NewContext(session.browser);
    try {
      const { page, errors } = await OpenApp(context, session.site.url);
      // The first start writes every record, the start count among them.
      assert.ok((await State(page)).saves >= RECORD_FILES.length);
      await page.waitForFunction(() => {
        const persisted = window.sorobanTest.persisted();
        return persisted.count >= 1 && !persisted.busy;
      });
      const written = await page.evaluate(() => window.sorobanTest.records());
      assert.deepEqual(Object.keys(written).sort(), RECORD_FILES);
      assert.match(written['RateReq.xml'], /<execcount>1<\/execcount>/);

      await page.reload();
      await WaitForFrames(page, 3);
      // Read back from the browser's storage, not made anew: only the count was saved again.
      const read = await page.evaluate(() => window.sorobanTest.records());
      assert.equal((await State(page)).saves, 1);
      assert.match(read['RateReq.xml'], /<execcount>2<\/execcount>/);
      for (const name of RECORD_FILES.filter((file) => file !== 'RateReq.xml')) {
        assert.equal(read[name], written[name], name);
      }
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  // The width and height a PNG's header gives, as the page fetches it.
  async function PngSize(page, src) {
    return page.evaluate(async (url) => {
      const bytes = new DataView(await (await fetch(url)).arrayBuffer());
      const signature = bytes.getUint32(0) === 0x89504e47 && bytes.getUint32(12) === 0x49484452; // \x89PNG, IHDR
      return signature ? [bytes.getUint32(16), bytes.getUint32(20)] : null;
    }, src);
  }

  const MANIFESTS = [
    { locale: 'en-US', file: 'manifest.webmanifest', name: 'Soroban practice', short: 'Soroban', lang: 'en' },
    { locale: 'ja-JP', file: 'manifest.ja.webmanifest', name: 'そろばん練習', short: 'そろばん', lang: 'ja' },
  ];
  for (const { locale, file, name, short, lang } of MANIFESTS) {
    test(`the browser can install the page as an app named in its language, ${locale}`, async () => {
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'soroban-profile-'));
      const context = await LaunchWithProfile(folder, { locale });
      try {
        const { page } = await OpenApp(context, session.site.url);
        await WaitForInstall(page);
        const cdp = await context.newCDPSession(page);
        const manifest = await cdp.send('Page.getAppManifest');
        assert.deepEqual(manifest.errors, []);
        assert.equal(manifest.url, session.site.url + file);
        const fields = JSON.parse(manifest.data);
        assert.deepEqual([fields.name, fields.short_name, fields.lang], [name, short, lang]);
        assert.ok(fields.description.length > 10, fields.description);
        assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
        // Each icon is there, a PNG of the size it is named with; a maskable one for launchers.
        const icons = fields.icons.filter((icon) => icon.type === 'image/png')
          .map((icon) => ({ src: icon.src, sizes: icon.sizes, purpose: icon.purpose }));
        const touchIcon = await page.evaluate(() => document.querySelector('link[rel=apple-touch-icon]').href);
        icons.push({ src: touchIcon.slice(session.site.url.length), sizes: '180x180', purpose: 'any' });
        for (const icon of icons) {
          assert.deepEqual(await PngSize(page, icon.src), icon.sizes.split('x').map(Number), icon.src);
        }
        assert.deepEqual(icons.map((icon) => `${icon.sizes} ${icon.purpose}`).sort(),
                         ['180x180 any', '192x192 any', '512x512 any', '512x512 maskable']);
      } finally {
        await context.close();
        fs.rmSync(folder, { recursive: true, force: true });
      }
    });
  }

  test('with the network cut after the first load, a reload still runs the app', async () => {
    const context = await NewContext(session.browser);
    try {
      const { page } = await OpenApp(context, session.site.url);
      await WaitForInstall(page);
      await session.site.Stop();
      await context.setOffline(true);
      try {
        await page.reload();
        await WaitForFrames(page, 5);
        assert.equal((await State(page)).value, '0');
        assert.equal((await Rect(page, 'ResetSorobanButtonText')).text, 'Clear');
      } finally {
        await context.setOffline(false);
        await session.site.Start();
      }
    } finally {
      await context.close();
    }
  });
});

describe('rating request', () => {
  test('is counted but never shown on the page, from the tenth start on as before', async () => {
    const context = await NewContext(session.browser);
    try {
      const { page, errors } = await OpenApp(context, session.site.url);
      const Stored = () => page.waitForFunction(() => {
        const persisted = window.sorobanTest.persisted();
        return persisted.count >= 1 && !persisted.busy;
      });
      for (let start = 2; start <= 11; ++start) {
        // The start's count is in the browser's storage before the next start reads it.
        await Stored();
        await page.reload();
        await WaitForFrames(page, 40);
        const popup = await Rect(page, 'RatingBackGround');
        assert.equal(popup.alpha, 0, `start ${start}`);
      }
      const record = (await page.evaluate(() => window.sorobanTest.records()))['RateReq.xml'];
      assert.match(record, /<rated>false<\/rated>\s*<ratereq>true<\/ratereq>\s*<execcount>10<\/execcount>/);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
