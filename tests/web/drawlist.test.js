// The canvas back end drawing one fixed draw list (tests/web/page/DrawListPage.cpp): each kind of
// command lands where the list puts it, fills show only their part, alpha blends, text is drawn,
// and a second frame of the same list makes no new image.
'use strict';
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { Site, BUILD } = require('./support/site');
const { LaunchBrowser, NewContext } = require('./support/browser');

// The back end's letterbox colour, which the canvas is cleared to.
const CLEAR = [28, 26, 23];

let site;
let browser;
let page;
let drawn;

before(async () => {
  site = new Site(BUILD);
  await site.Start();
  browser = await LaunchBrowser();
  const context = await NewContext(browser, { viewport: { width: 600, height: 200 }, deviceScaleFactor: 1 });
  page = await context.newPage();
  await page.goto(site.url + 'drawlist.html');
  await page.waitForFunction(() => window.drawListDrawn !== undefined);
  drawn = await page.evaluate(() => window.drawListDrawn);
});

after(async () => {
  await browser?.close();
  await site?.Stop();
});

function Pixels(points) {
  return page.evaluate((list) => {
    const ctx = document.getElementById('canvas').getContext('2d');
    return list.map(([x, y]) => Array.from(ctx.getImageData(x, y, 1, 1).data.slice(0, 3)));
  }, points);
}

function Near(actual, expected, tolerance, what) {
  const close = actual.every((value, i) => Math.abs(value - expected[i]) <= tolerance);
  assert.ok(close, `${what}: ${actual} is not within ${tolerance} of ${expected}`);
}

test('shapes land in their rectangles, with their colour and alpha', async () => {
  const cases = [
    { what: 'opaque rectangle', at: [50, 50], colour: [255, 0, 0], tolerance: 0 },
    { what: 'rectangle at half alpha over the clear colour', at: [150, 50], colour: [142, 13, 12], tolerance: 2 },
    { what: 'star centre', at: [550, 55], colour: [255, 255, 0], tolerance: 2 },
    { what: 'pill middle', at: [150, 150], colour: [255, 128, 0], tolerance: 1 },
    { what: 'pill at its rounded end', at: [103, 150], colour: [255, 128, 0], tolerance: 1 },
    { what: 'outside the pill, at its corner', at: [101, 131], colour: CLEAR, tolerance: 0 },
    { what: 'a fully transparent rectangle', at: [450, 150], colour: CLEAR, tolerance: 0 },
  ];
  const pixels = await Pixels(cases.map((c) => c.at));
  cases.forEach((c, i) => Near(pixels[i], c.colour, c.tolerance, c.what));
});

test('fills show only their part of the shape', async () => {
  const cases = [
    { what: 'horizontal fill, left half', at: [225, 50], colour: [0, 255, 0] },
    { what: 'horizontal fill, right half', at: [275, 50], colour: CLEAR },
    { what: 'vertical fill, bottom quarter', at: [350, 90], colour: [0, 0, 255] },
    { what: 'vertical fill, above it', at: [350, 50], colour: CLEAR },
    { what: 'radial quarter, top right', at: [465, 35], colour: [255, 255, 255] },
    { what: 'radial quarter, top left', at: [435, 35], colour: CLEAR },
    { what: 'radial quarter, bottom right', at: [465, 65], colour: CLEAR },
  ];
  const pixels = await Pixels(cases.map((c) => c.at));
  cases.forEach((c, i) => Near(pixels[i], c.colour, 1, c.what));
});

test('a bead is tinted and shaded inside its outline', async () => {
  const [top, middle, corner] = await Pixels([[50, 112], [50, 125], [3, 103]]);
  // Brown: red over green over blue, shaded so that rows differ.
  assert.ok(middle[0] > middle[1] && middle[1] > middle[2], `middle ${middle}`);
  assert.notDeepEqual(top, middle);
  Near(corner, CLEAR, 0, 'outside the bead, at its corner');
});

test('text is drawn in its box, placed by its alignment', async () => {
  const bright = await page.evaluate(() => {
    const ctx = document.getElementById('canvas').getContext('2d');
    // Bright pixels per column band of the two text cells.
    const count = (x, y, w, h) => {
      const data = ctx.getImageData(x, y, w, h).data;
      let n = 0;
      for (let i = 0; i < data.length; i += 4) if (data[i] > 200 && data[i + 1] > 200 && data[i + 2] > 200) ++n;
      return n;
    };
    return {
      leftTextLeftHalf: count(200, 100, 50, 100),
      rightTextLeftHalf: count(300, 100, 40, 100),
      rightTextRightHalf: count(350, 100, 50, 100),
    };
  });
  assert.ok(bright.leftTextLeftHalf > 50, `left-aligned text: ${bright.leftTextLeftHalf}`);
  assert.equal(bright.rightTextLeftHalf, 0);
  assert.ok(bright.rightTextRightHalf > 30, `right-aligned text: ${bright.rightTextRightHalf}`);
});

test('a second frame of the same list draws from what the first made', () => {
  // Star, circle and bead with its sheen; the rectangles and the pill need no image.
  assert.equal(drawn.shapeImages, 4);
  assert.equal(drawn.textRenders, 2);
});
