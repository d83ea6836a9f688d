// Prints what the browser app costs: download sizes, the time from navigation to the first frame,
// and the time the app spends on a steady frame and on a frame of a drag. Run after scripts/web.sh:
//   node tests/web/measure.js
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { Site, SITE } = require('./support/site');
const { LaunchBrowser, NewContext, OpenApp, NextFrames, State, Rect, Centre, Touches } = require('./support/browser');

function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

(async () => {
  for (const file of ['soroban.wasm', 'soroban.js']) {
    const bytes = fs.readFileSync(path.join(SITE, file));
    console.log(`${file}: ${bytes.length} bytes, ${zlib.gzipSync(bytes, { level: 9 }).length} gzipped`);
  }
  const site = new Site();
  await site.Start();
  const browser = await LaunchBrowser();
  try {
    const firsts = [];
    for (let run = 0; run < 5; ++run) {
      const context = await NewContext(browser);
      const { page } = await OpenApp(context, site.url);
      firsts.push((await State(page)).firstFrameAt);
      await context.close();
    }
    console.log(`navigation to first frame: median ${Median(firsts).toFixed(1)} ms of ${firsts.map((t) => t.toFixed(0)).join(', ')}`);

    const context = await NewContext(browser);
    const { page } = await OpenApp(context, site.url);
    await NextFrames(page, 130);
    const steady = (await State(page)).frameTimes;
    console.log(`steady frame: median ${Median(steady).toFixed(3)} ms, worst ${Math.max(...steady).toFixed(3)} ms (${steady.length} frames)`);

    const touches = await Touches.On(page);
    const bead = await Rect(page, 'Rod3Dama1_0');
    const before = (await State(page)).frames;
    await touches.Start({ id: 1, ...Centre(bead) });
    for (let i = 0; i < 20; ++i) {
      await touches.MoveBy([1], 0, i % 2 === 0 ? -bead.h * 1.5 : bead.h * 1.5, 3);
    }
    await touches.End(1);
    const state = await State(page);
    const dragFrames = state.frameTimes.slice(-(state.frames - before));
    console.log(`drag frame: median ${Median(dragFrames).toFixed(3)} ms, worst ${Math.max(...dragFrames).toFixed(3)} ms (${dragFrames.length} frames)`);
    await context.close();
  } finally {
    await browser.close();
    await site.Stop();
  }
})();
