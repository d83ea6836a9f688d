// Serves the built page on 127.0.0.1 for one test file, and can cut it off as a lost network would,
// stall every answer as a weak one does, leave files out or serve other contents for them.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// The folder a static host would publish, and the build's folder with the test pages beside the program.
const SITE = path.resolve(process.env.SOROBAN_WEB_SITE || path.join(__dirname, '..', '..', '..', 'build-web', 'site'));
const BUILD = path.resolve(process.env.SOROBAN_WEB_BUILD ||
  path.join(__dirname, '..', '..', '..', 'build-web', 'frontend', 'web'));

// The longest a stalled answer may be held, whatever a test asks for.
const MAX_STALL_MS = 15000;

class Site {
  constructor(folder = SITE) {
    this.folder = folder;
    this.server = null;
    this.sockets = new Set();
    this.port = 0;
    // Milliseconds every answer waits before it is sent (0: at once).
    this.stallMs = 0;
    this.stalled = new Set();
    // Names (such as 'soroban.wasm') answered with 404, and names served with other contents.
    this.missing = new Set();
    this.replaced = new Map();
    // Names served a slice at a time, as a slow network delivers them: name to bytes per 100 ms.
    this.paced = new Map();
    this.requests = 0;
  }

  // Starts serving on a free port of localhost, or on the port it had before a Stop.
  async Start() {
    if (!fs.existsSync(this.folder)) {
      throw new Error(`no built page in ${this.folder}: run scripts/web.sh first`);
    }
    this.server = http.createServer((request, response) => this.Answer(request, response));
    this.server.on('connection', (socket) => {
      this.sockets.add(socket);
      socket.on('close', () => this.sockets.delete(socket));
    });
    await new Promise((resolve, reject) => {
      this.server.once('error', reject);
      this.server.listen(this.port, '127.0.0.1', resolve);
    });
    this.port = this.server.address().port;
  }

  Answer(request, response) {
    ++this.requests;
    if (this.stallMs <= 0) {
      this.Serve(request, response);
      return;
    }
    const timer = setTimeout(() => {
      this.stalled.delete(timer);
      if (!response.destroyed) this.Serve(request, response);
    }, Math.min(this.stallMs, MAX_STALL_MS));
    this.stalled.add(timer);
  }

  Serve(request, response) {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const relative = (name.endsWith('/') ? name + 'index.html' : name).replace(/^\/+/, '');
    const file = path.join(this.folder, relative);
    const type = TYPES[path.extname(file)] || 'application/octet-stream';
    const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache' };
    if (this.replaced.has(relative)) {
      response.writeHead(200, headers).end(this.replaced.get(relative));
      return;
    }
    if (this.missing.has(relative) || !file.startsWith(this.folder + path.sep) || !fs.existsSync(file) ||
        !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, headers);
    if (this.paced.has(relative)) {
      this.Trickle(fs.readFileSync(file), this.paced.get(relative), response);
      return;
    }
    fs.createReadStream(file).pipe(response);
  }

  Trickle(bytes, slice, response, from = 0) {
    if (response.destroyed) return;
    if (from >= bytes.length) {
      response.end();
      return;
    }
    response.write(bytes.subarray(from, from + slice));
    const timer = setTimeout(() => {
      this.stalled.delete(timer);
      this.Trickle(bytes, slice, response, from + slice);
    }, 100);
    this.stalled.add(timer);
  }

  get url() {
    return `http://127.0.0.1:${this.port}/`;
  }

  // Closes the server and every open connection: requests fail as they do without a network.
  async Stop() {
    if (this.server === null) return;
    for (const timer of this.stalled) clearTimeout(timer);
    this.stalled.clear();
    for (const socket of this.sockets) socket.destroy();
    await new Promise((resolve) => this.server.close(resolve));
    this.server = null;
  }
}

module.exports = { Site, SITE, BUILD };
