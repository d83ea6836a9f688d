// The site served and the browser launched once for a file's tests, and both ended after them.
'use strict';
const { after, before } = require('node:test');
const { Site } = require('./site');
const { LaunchBrowser, Rect } = require('./browser');

// Registers the file's set-up and tear-down; the returned session's `site` and `browser` are there
// once its tests run.
function ServeAndLaunch() {
  const session = { site: undefined, browser: undefined };
  before(async () => {
    session.site = new Site();
    await session.site.Start();
    session.browser = await LaunchBrowser();
  });
  after(async () => {
    await session.browser?.close();
    await session.site?.Stop();
  });
  return session;
}

// The text an object of the page shows, through the test hook.
const TextOf = async (page, name) => (await Rect(page, name))?.text;

module.exports = { ServeAndLaunch, TextOf };
