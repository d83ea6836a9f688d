// scripts/web-serve.py, the server of scripts/web.sh --serve: each file goes out as its brotli or
// gzip copy to a client that takes that encoding, with the encoding named, and as itself otherwise;
// the app runs when served so.
'use strict';
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');
const { after, before, test } = require('node:test');
const { SITE } = require('./support/site');
const { LaunchBrowser, NewContext, OpenApp } = require('./support/browser');

let server;
let url;

before(async () => {
  server = spawn('python3', [path.join(__dirname, '..', '..', 'scripts', 'web-serve.py'), SITE, '0'],
                 { env: { ...process.env, SOROBAN_SERVE_QUIET: '1' }, stdio: ['ignore', 'pipe', 'inherit'] });
  url = await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.once('exit', (code) => reject(new Error(`web-serve.py ended with ${code}`)));
    server.stdout.once('data', (line) => resolve(String(line).trim()));
  });
});

after(() => {
  server?.kill();
});

function Get(name, acceptEncoding) {
  return new Promise((resolve, reject) => {
    const request = http.get(url + name, { headers: { 'Accept-Encoding': acceptEncoding }, timeout: 5000 }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => resolve({ headers: response.headers, status: response.statusCode, body: Buffer.concat(parts) }));
    });
    request.on('timeout', () => request.destroy(new Error('no answer')));
    request.on('error', reject);
  });
}

const DECODE = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, none: (body) => body };

test('listens on 127.0.0.1 only', () => {
  assert.match(url, /^http:\/\/127\.0\.0\.1:\d+\/$/);
});

test('sends each file in the best encoding the client takes, and the same bytes once decoded', async () => {
  const cases = [
    { accept: 'gzip, deflate, br', encoding: 'br' },
    { accept: 'gzip', encoding: 'gzip' },
    { accept: 'br;q=0, gzip', encoding: 'gzip' },
    { accept: 'identity', encoding: 'none' },
  ];
  for (const name of ['soroban.wasm', 'soroban.js', 'index.html', 'sw.js', 'manifest.webmanifest']) {
    const original = fs.readFileSync(path.join(SITE, name));
    for (const { accept, encoding } of cases) {
      const answer = await Get(name, accept);
      assert.equal(answer.status, 200, name);
      assert.equal(answer.headers['content-encoding'] ?? 'none', encoding, `${name} for ${accept}`);
      assert.ok(DECODE[encoding](answer.body).equals(original), `${name} for ${accept}`);
      if (encoding !== 'none') {
        assert.ok(answer.body.length < original.length, `${name} is smaller as ${encoding}`);
        assert.equal(answer.headers.vary, 'Accept-Encoding');
      }
    }
  }
  const wasm = await Get('soroban.wasm', 'br');
  assert.equal(wasm.headers['content-type'], 'application/wasm');
  assert.equal((await Get('', 'gzip')).headers['content-encoding'], 'gzip', 'the folder\'s index too');
  assert.equal((await Get('no-such-file', 'br')).status, 404);
});

test('the app runs served compressed', async () => {
  const browser = await LaunchBrowser();
  try {
    const context = await NewContext(browser);
    const encodings = {};
    // A response that arrives as the browser closes has no headers to give any more: it is not one
    // of those the test reads.
    context.on('response', (response) => {
      response.allHeaders().then(
        (headers) => { encodings[new URL(response.url()).pathname] = headers['content-encoding']; },
        () => {});
    });
    const { errors } = await OpenApp(context, url);
    assert.equal(encodings['/soroban.wasm'], 'br');
    assert.equal(encodings['/soroban.js'], 'br');
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
