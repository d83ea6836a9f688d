// Serves the built page on localhost for one test file, and can cut it off as a lost network would.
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
};

const SITE = process.env.SOROBAN_WEB_SITE ||
  path.resolve(__dirname, '..', '..', '..', 'build-web', 'frontend', 'web');

class Site {
  constructor() {
    this.server = null;
    this.sockets = new Set();
    this.port = 0;
  }

  // Starts serving on a free port of localhost, or on the port it had before a Stop.
  async Start() {
    if (!fs.existsSync(path.join(SITE, 'soroban.wasm'))) {
      throw new Error(`no built page in ${SITE}: run scripts/web.sh first`);
    }
    this.server = http.createServer((request, response) => this.Serve(request, response));
    this.server.on('connection', (socket) => {
      this.sockets.add(socket);
      socket.on('close', () => this.sockets.delete(socket));
    });
    await new Promise((resolve, reject) => {
      this.server.once('error', reject);
      this.server.listen(this.port, 'localhost', resolve);
    });
    this.port = this.server.address().port;
  }

  Serve(request, response) {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(SITE, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(SITE) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
    fs.createReadStream(file).pipe(response);
  }

  get url() {
    return `http://localhost:${this.port}/`;
  }

  // Closes the server and every open connection: requests fail as they do without a network.
  async Stop() {
    if (this.server === null) return;
    for (const socket of this.sockets) socket.destroy();
    await new Promise((resolve) => this.server.close(resolve));
    this.server = null;
  }
}

module.exports = { Site, SITE };
