// Headless Chromium from the system (Debian's chromium on PATH), driven by playwright-core, and the
// helpers the page tests share: loading the app, reading its test hook, touches through CDP.
'use strict';
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

function ChromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) {
      // Not this name; try the next.
    }
  }
  throw new Error('no chromium on PATH (Debian: apt-get install chromium)');
}

function LaunchOptions() {
  const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  return {
    executablePath: ChromiumPath(),
    headless: true,
    // The sandbox cannot start as root; elsewhere it stays on.
    chromiumSandbox: !asRoot,
    args: ['--headless', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--no-first-run'],
  };
}

async function LaunchBrowser() {
  return chromium.launch(LaunchOptions());
}

// A browser with a profile on disk in `folder`, as a user's is: what a page may do only outside a
// throwaway profile (being installed) can be checked there.
async function LaunchWithProfile(folder, options = {}) {
  return chromium.launchPersistentContext(folder, { ...LaunchOptions(), viewport: { width: 390, height: 780 }, ...options });
}

// A fresh profile (its own storage) with a phone-sized touch screen.
async function NewContext(browser, options = {}) {
  return browser.newContext({
    viewport: { width: 390, height: 780 },
    deviceScaleFactor: 2,
    hasTouch: true,
    locale: 'en-US',
    ...options,
  });
}

// Opens the app and collects every console error and uncaught exception of the page.
async function OpenApp(context, url) {
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(url);
  await WaitForFrames(page, 3);
  return { page, errors };
}

async function WaitForFrames(page, count) {
  await page.waitForFunction((n) => {
    const state = window.sorobanTest !== undefined ? window.sorobanTest.state() : null;
    return state !== null && state.frames >= n;
  }, count);
}

// Waits for the offline worker to be in charge, which it is only once it has kept every file.
async function WaitForInstall(page) {
  await page.evaluate(async () => {
    const worker = (await navigator.serviceWorker.ready).active;
    if (worker.state !== 'activated') {
      await new Promise((resolve) => worker.addEventListener('statechange', () => {
        if (worker.state === 'activated') resolve();
      }));
    }
  });
}

// Waits for the browser to paint `count` more frames (the app steps once per painted frame).
async function NextFrames(page, count = 2) {
  const start = await page.evaluate(() => window.sorobanTest.state().frames);
  await page.waitForFunction((n) => window.sorobanTest.state().frames >= n, start + count);
}

const State = (page) => page.evaluate(() => window.sorobanTest.state());
const Rect = (page, name) => page.evaluate((n) => window.sorobanTest.rect(n), name);
const Centre = (rect) => ({ x: rect.x + rect.w / 2, y: rect.y + rect.h / 2 });

// Fingers through the DevTools protocol, as a touch screen delivers them. Each finger is
// {id, x, y} in CSS pixels; a move sends every finger that is down.
class Touches {
  constructor(page, session) {
    this.page = page;
    this.session = session;
    this.down = new Map();
  }

  static async On(page) {
    return new Touches(page, await page.context().newCDPSession(page));
  }

  Points() {
    return [...this.down.values()].map((f) => ({ x: f.x, y: f.y, id: f.id }));
  }

  async Start(...fingers) {
    for (const finger of fingers) this.down.set(finger.id, { ...finger });
    await this.session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.Points() });
    await NextFrames(this.page);
  }

  // Moves the fingers by (dx, dy) CSS pixels in `steps` events, a frame apart.
  async MoveBy(ids, dx, dy, steps = 6) {
    for (let step = 1; step <= steps; ++step) {
      for (const id of ids) {
        const finger = this.down.get(id);
        finger.x += dx / steps;
        finger.y += dy / steps;
      }
      await this.session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: this.Points() });
      await NextFrames(this.page, 1);
    }
  }

  async End(...ids) {
    for (const id of ids) this.down.delete(id);
    await this.session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: this.Points() });
    await NextFrames(this.page);
  }

  async Tap(point) {
    await this.Start({ id: 90, ...point });
    await this.End(90);
  }
}

module.exports = { LaunchBrowser, LaunchWithProfile, NewContext, OpenApp, WaitForFrames, WaitForInstall, NextFrames, State, Rect, Centre, Touches };
