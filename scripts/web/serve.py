#!/usr/bin/env python3
"""Serves the game's page on 127.0.0.1 and passes the page's calls under /server/ on to a game server, so the
page and its server share one origin (no cross-origin requests).

  serve.py SITE_DIR [--port N] [--server http://127.0.0.1:PORT] [--port-file FILE]
"""
import argparse
import http.server
import os
import sys
import urllib.error
import urllib.request

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".html": "text/html; charset=utf-8"}


def make_handler(site, upstream):
    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=site, **kwargs)

        def guess_type(self, path):
            return TYPES.get(os.path.splitext(path)[1], super().guess_type(path))

        def end_headers(self):
            # A rebuilt page is fetched again rather than taken from the browser's cache.
            self.send_header("Cache-Control", "no-cache")
            super().end_headers()

        def log_message(self, *args):
            pass

        def forward(self, method):
            if not upstream:
                self.send_error(404, "no game server behind this page")
                return
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length) if length else None
            request = urllib.request.Request(upstream + self.path[len("/server"):], data=body, method=method)
            for name in ("Content-Type", "Authorization"):
                if self.headers.get(name):
                    request.add_header(name, self.headers[name])
            try:
                with urllib.request.urlopen(request, timeout=30) as answer:
                    status, data, kind = answer.status, answer.read(), answer.headers.get("Content-Type")
            except urllib.error.HTTPError as error:
                status, data, kind = error.code, error.read(), error.headers.get("Content-Type")
            except OSError as error:
                self.send_error(502, "the game server does not answer: %s" % error)
                return
            self.send_response(status)
            self.send_header("Content-Type", kind or "application/json")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def do_GET(self):
            if self.path.startswith("/server/"):
                self.forward("GET")
            else:
                super().do_GET()

        def do_POST(self):
            if self.path.startswith("/server/"):
                self.forward("POST")
            else:
                self.send_error(405)

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8800)
    parser.add_argument("--server", default="")
    parser.add_argument("--port-file", default="")
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port),
                                             make_handler(os.path.abspath(args.site), args.server.rstrip("/")))
    port = server.server_address[1]
    if args.port_file:
        with open(args.port_file + ".new", "w") as f:
            f.write("%d\n" % port)
        os.replace(args.port_file + ".new", args.port_file)
    print("orvelle: the game is at http://127.0.0.1:%d/" % port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
