// Prints what the browser app costs: download sizes, the time from navigation to the first frame,
// the same on a throttled phone (4x slower CPU, a slow network, served as scripts/web.sh --serve
// serves it), and the time the app spends on a steady frame and on a frame of a drag. Run after
// scripts/web.sh:
//   node tests/web/measure.js
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { Site, SITE } = require('./support/site');
const { LaunchBrowser, NewContext, OpenApp, NextFrames, State, Rect, Centre, Touches } = require('./support/browser');

function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// DevTools' "Fast 3G" preset: 562.5 ms round trips, about 1.4 Mbit/s down.
const SLOW_NETWORK = { offline: false, latency: 562.5, downloadThroughput: 180000, uploadThroughput: 84375 };
const CPU_SLOWDOWN = 4;

// Starts scripts/web-serve.py on the site and resolves to its address once it listens.
function StartStaticServer() {
  const server = spawn('python3', [path.join(__dirname, '..', '..', 'scripts', 'web-serve.py'), SITE, '0'],
                       { env: { ...process.env, SOROBAN_SERVE_QUIET: '1' }, stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.stdout.once('data', (line) => resolve({ server, url: String(line).trim() }));
  });
}

async function ThrottledFirstFrame(browser, url) {
  // Without the offline worker: its own downloads are not throttled with the page's, and would
  // hand the page copies that came over the fast network.
  const context = await NewContext(browser, { serviceWorkers: 'block' });
  try {
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', SLOW_NETWORK);
    await session.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
    await page.goto(url);
    await page.waitForFunction(() => window.sorobanTest?.state()?.frames >= 1, null, { timeout: 120000 });
    return (await State(page)).firstFrameAt;
  } finally {
    await context.close();
  }
}

(async () => {
  for (const file of ['soroban.wasm', 'soroban.js']) {
    const bytes = fs.readFileSync(path.join(SITE, file));
    const brotli = path.join(SITE, file + '.br');
    const served = fs.existsSync(brotli) ? `, ${fs.statSync(brotli).size} as served with brotli` : '';
    console.log(`${file}: ${bytes.length} bytes, ${zlib.gzipSync(bytes, { level: 9 }).length} gzipped${served}`);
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

    const { server, url } = await StartStaticServer();
    try {
      const throttled = [];
      for (let run = 0; run < 3; ++run) throttled.push(await ThrottledFirstFrame(browser, url));
      console.log(`throttled phone (CPU x${CPU_SLOWDOWN}, Fast 3G), navigation to first frame: ` +
                  `median ${Median(throttled).toFixed(0)} ms of ${throttled.map((t) => t.toFixed(0)).join(', ')}`);
    } finally {
      server.kill();
    }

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
