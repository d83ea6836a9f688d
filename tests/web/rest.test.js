// Work at rest: the canvas is drawn only when the scene looks different, every frame of a drag is
// drawn, and a hidden page runs no frames.
'use strict';
const assert = require('node:assert/strict');
const { after, before, describe, test } = require('node:test');
const { Site } = require('./support/site');
const { LaunchBrowser, NewContext, OpenApp, NextFrames, State, Rect, Centre, Touches } = require('./support/browser');

let site;
let browser;
let context;
let page;
let errors;

before(async () => {
  site = new Site();
  await site.Start();
  browser = await LaunchBrowser();
  context = await NewContext(browser);
  ({ page, errors } = await OpenApp(context, site.url));
});

after(async () => {
  await browser?.close();
  await site?.Stop();
});

const Draws = () => page.evaluate(() => window.sorobanTest.draws());

// Waits until the start's fades are over: a second in which nothing was drawn.
async function WaitForRest() {
  await page.waitForFunction(() => {
    const draws = window.sorobanTest.draws();
    const now = performance.now();
    if (window.lastDraws !== draws) {
      window.lastDraws = draws;
      window.lastDrawSeen = now;
    }
    return now - window.lastDrawSeen > 1000;
  }, null, { polling: 50, timeout: 15000 });
}

// Sets what the page's visibility reads and tells the page, as the browser does when a tab is
// switched away from and back to.
async function SetHidden(hidden) {
  await page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { value, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: value ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

describe('drawing', () => {
  test('at rest the frames go on but nothing is drawn for five seconds', async () => {
    await WaitForRest();
    const before = { draws: await Draws(), frames: (await State(page)).frames };
    await page.waitForTimeout(5000);
    const state = await State(page);
    assert.ok(state.frames - before.frames > 100, `${state.frames - before.frames} frames ran`);
    assert.equal(await Draws() - before.draws, 0);
    assert.equal(state.framesDrawn, await Draws(), 'the app counts the draws the canvas saw');
  });

  test('every move of a bead drag is drawn by the next frame', async () => {
    await WaitForRest();
    const touches = await Touches.On(page);
    const bead = await Rect(page, 'Rod2Dama1_0');
    await touches.Start({ id: 1, ...Centre(bead) });
    const steps = 12;
    const before = await State(page);
    const drawnPerMove = [];
    for (let i = 0; i < steps; ++i) {
      const before = await Draws();
      await touches.MoveBy([1], 0, (i % 2 === 0 ? -1 : 1) * bead.h * 0.8, 1);
      drawnPerMove.push(await Draws() - before);
    }
    await touches.End(1);
    // Each move is drawn by the frame after it, with the bead where the finger took it.
    assert.ok(drawnPerMove.every((drawn) => drawn >= 1), `draws after each move: ${drawnPerMove}`);
    // The kept list was patched where the bead moved, not made whole, for most of them.
    const after = await State(page);
    const drawn = after.framesDrawn - before.framesDrawn;
    assert.ok(after.framesPatched - before.framesPatched >= drawn / 2,
              `${after.framesPatched - before.framesPatched} of ${drawn} draws patched`);
  });

  test('a hidden page runs no frames, and draws again when it shows', async () => {
    await WaitForRest();
    await SetHidden(true);
    const hidden = await State(page);
    await page.waitForTimeout(500);
    assert.equal((await State(page)).frames, hidden.frames);

    const drawsBefore = await Draws();
    await SetHidden(false);
    await NextFrames(page, 3);
    // The canvas may have lost its pixels while away: the first frame back draws them.
    assert.equal(await Draws(), drawsBefore + 1);
  });

  test('nothing went to the console as an error', () => {
    assert.deepEqual(errors, []);
  });
});
