#!/usr/bin/env python3
"""Serves the browser app's folder on 127.0.0.1, as a static host would publish it.

Each file that has a pre-compressed copy beside it (FILE.br, FILE.gz) is sent as that copy, with its
Content-Encoding, to a browser that accepts the encoding; every other request gets the file itself.

    scripts/web-serve.py FOLDER [PORT]     PORT 0 picks a free one; the port is printed on the first line
"""
import http.server
import os
import sys

# Best first: brotli is smaller than gzip for the same file.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def AcceptedEncodings(header):
    """The encodings an Accept-Encoding header allows (a q of 0 refuses one)."""
    accepted = set()
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        quality = params.strip()
        if quality.startswith("q=") and quality[2:].strip() in ("0", "0.0", "0.00", "0.000"):
            continue
        if name:
            accepted.add(name.strip().lower())
    return accepted


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    def end_headers(self):
        # The service worker decides what is fresh; the browser's own cache only asks again.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        accepted = AcceptedEncodings(self.headers.get("Accept-Encoding", ""))
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                return self.SendCompressed(path, path + suffix, encoding)
        return super().send_head()

    def SendCompressed(self, path, compressed, encoding):
        try:
            body = open(compressed, "rb")
        except OSError:
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return body

    def log_message(self, format, *args):
        if os.environ.get("SOROBAN_SERVE_QUIET") != "1":
            super().log_message(format, *args)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080

    def MakeHandler(*args, **kwargs):
        return Handler(*args, directory=folder, **kwargs)

    with http.server.ThreadingHTTPServer(("127.0.0.1", port), MakeHandler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
