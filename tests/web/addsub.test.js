// A whole add/subtract test taken in the browser with fingers only: Start in the menu, each sum put
// on the abacus bead by bead and handed in on the answer area, the result and its star, and the star
// still in the records after a reload.
'use strict';
const assert = require('node:assert/strict');
const { test } = require('node:test');
const { ServeAndLaunch, TextOf } = require('./support/session');
const { NewContext, OpenApp, WaitForFrames, State, Rect, Centre, Touches } =
  require('./support/browser');

const QUESTIONS = 10;

const session = ServeAndLaunch();

// The numbers of the question on screen, read from its lines ("1,234", "-56" or with a wide minus).
async function QuestionLines(page) {
  const lines = [];
  for (let i = 0; i < 8; ++i) {
    const line = await Rect(page, `QuestionsLine8_${i}Text`);
    if (line?.active && line.text) lines.push(Number(line.text.replace(/[,，]/g, '').replace(/[－−]/, '-')));
  }
  return lines;
}

// Waits for the abacus to be at rest at zero, ready for beads.
async function WaitForCleanAbacus(page) {
  await page.waitForFunction(() => {
    const state = window.sorobanTest.state();
    return state.value === '0' && !state.clearing;
  }, null, { timeout: 10000 });
}

// Puts a value on a clear abacus with one finger, rod by rod: the five-bead down to the beam when
// the digit is 5 or more, and the one-bead that brings the rest of the digit up with it.
async function PutOnAbacus(page, touches, value) {
  const digits = String(value).split('').reverse().map(Number);
  for (let rod = 0; rod < digits.length; ++rod) {
    const digit = digits[rod];
    if (digit >= 5) {
      const five = await Rect(page, `Rod${rod}Dama5`);
      await touches.Start({ id: 1, ...Centre(five) });
      await touches.MoveBy([1], 0, five.h * 1.6);
      await touches.End(1);
    }
    if (digit % 5 > 0) {
      const one = await Rect(page, `Rod${rod}Dama1_${(digit % 5) - 1}`);
      await touches.Start({ id: 1, ...Centre(one) });
      await touches.MoveBy([1], 0, -one.h * 1.6);
      await touches.End(1);
    }
  }
}

// The page's requests for persistent storage, counted, and the browser's answer: yes.
function CountStorageRequests() {
  window.storageRequests = 0;
  navigator.storage.persist = () => {
    ++window.storageRequests;
    return Promise.resolve(true);
  };
}

test('an add/subtract test taken with touches passes, asks to keep the records, and its star outlives a reload', async () => {
  const context = await NewContext(session.browser);
  try {
    await context.addInitScript(CountStorageRequests);
    const { page, errors } = await OpenApp(context, session.site.url);
    const touches = await Touches.On(page);
    await touches.Tap(Centre(await Rect(page, 'AddSubStartButton')));

    for (let question = 1; question <= QUESTIONS; ++question) {
      // The question is on screen (after the count-down, for the first) and the abacus swept clear.
      await page.waitForFunction((q) => {
        const number = window.sorobanTest.rect('AddSubQuestionNoText');
        return number?.text === q && number.alpha === 1;
      }, `Q${question} / ${QUESTIONS}`, { timeout: 10000 });
      await WaitForCleanAbacus(page);
      const lines = await QuestionLines(page);
      assert.equal(lines.length, 8, `question ${question}: ${lines}`);
      const sum = lines.reduce((a, b) => a + b, 0);
      await PutOnAbacus(page, touches, sum);
      assert.equal((await State(page)).value, String(sum), `question ${question}: ${lines}`);
      assert.equal(await TextOf(page, 'AddSubAnswerText'), sum.toLocaleString('en-US'));
      if (question === QUESTIONS) {
        assert.equal(await page.evaluate(() => window.storageRequests), 0, 'not asked before a result');
      }
      await touches.Tap(Centre(await Rect(page, 'AddSubAnswerArea')));
    }

    await page.waitForFunction(() => window.sorobanTest.rect('AddSubResultTestResultText')?.text === 'Pass!(10/10)',
      null, { timeout: 15000 });
    await page.waitForFunction(() => {
      const persisted = window.sorobanTest.persisted();
      return !persisted.busy && /<starcount>1<\/starcount>/.test(window.sorobanTest.records()['AddSubGrade.xml']);
    });
    const grades = (await page.evaluate(() => window.sorobanTest.records()))['AddSubGrade.xml'];
    // With its result, the first test asked the browser to keep the records, once, and the page says
    // what the browser answered.
    await page.waitForSelector('#notice-text', { state: 'visible' });
    assert.equal(await page.textContent('#notice-text'), 'Your records are kept: the browser will not clear them.');
    assert.equal(await page.evaluate(() => window.storageRequests), 1);

    await page.reload();
    await WaitForFrames(page, 3);
    assert.equal(await page.evaluate(() => window.storageRequests), 0, 'a start does not ask');
    assert.equal((await page.evaluate(() => window.sorobanTest.records()))['AddSubGrade.xml'], grades);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
