// Keys on the page: the test menu's arrows and Enter choose a grade and start a division test, and
// an answer typed on the keyboard is handed in with Enter, as taps on the keypad and the answer
// area would.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { ServeAndLaunch } = require('./support/session');
const { NewContext, OpenApp, NextFrames, Rect, Centre, Touches } = require('./support/browser');

const session = ServeAndLaunch();

// Waits until the label shows the text.
async function WaitForText(page, name, text) {
  await page.waitForFunction(([n, t]) => window.sorobanTest.rect(n)?.text === t, [name, text], { timeout: 10000 });
}

test('a division answer typed on the keyboard is handed in with Enter', async () => {
  const context = await NewContext(session.browser);
  try {
    const { page, errors } = await OpenApp(context, session.site.url);
    const touches = await Touches.On(page);
    await touches.Tap(Centre(await Rect(page, 'DivTab')));
    await page.waitForFunction(() => window.sorobanTest.rect('DivStartButton')?.alpha === 1, null,
                               { timeout: 10000 });

    // Right moves the choice from 10th to 9th grade, Left back; Enter starts the test.
    await page.keyboard.press('ArrowRight');
    await NextFrames(page);
    assert.equal((await Rect(page, 'DivSelectedGradeButton9')).active, true);
    await page.keyboard.press('ArrowLeft');
    await NextFrames(page);
    assert.equal((await Rect(page, 'DivSelectedGradeButton10')).active, true);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => {
      const number = window.sorobanTest.rect('DivQuestionNoText');
      return number?.text === 'Q1 / 10' && number.alpha === 1;
    }, null, { timeout: 10000 });
    await page.waitForFunction(() => window.sorobanTest.rect('DivAnswerText')?.text === '0', null,
                               { timeout: 10000 });

    // A typed digit shows in the answer box and Backspace drops it; Enter hands the answer in.
    await page.keyboard.type('7');
    await WaitForText(page, 'DivAnswerText', '7');
    await page.keyboard.press('Backspace');
    await WaitForText(page, 'DivAnswerText', '0');
    await page.keyboard.type('4');
    await WaitForText(page, 'DivAnswerText', '4');
    await page.keyboard.press('Enter');
    await WaitForText(page, 'DivQuestionNoText', 'Q2 / 10');
    await WaitForText(page, 'DivAnswerText', '0');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
