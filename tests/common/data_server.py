#!/usr/bin/env python3
"""A stand-in for the data server, for the tests: it listens on 127.0.0.1 (a free port, printed
first), prints each request it gets as one JSON line (method, path, content type and, for a
POST, the form as Python's own parser reads it), and answers as told.

Arguments: mode, reply text, and optionally a JSON file of fixtures by path. A request whose
path has a fixture gets it: {"status": 200, "body": "..."} or {"stall": true} (no answer until
the test ends). Any other request is answered by the mode: "answer" sends the reply text,
"error" an HTTP 500 with it, "silent" nothing at all, "redirect307" and "redirect302" send the
request on to the address given as the reply text, "huge" sends 6 MB. It stops by itself after
a minute."""
import http.server
import json
import sys
import threading
import time
import urllib.parse

MODE = sys.argv[1] if len(sys.argv) > 1 else "answer"
REPLY = sys.argv[2] if len(sys.argv) > 2 else "Results updated"
FIXTURES = {}
if len(sys.argv) > 3 and sys.argv[3]:
    with open(sys.argv[3], encoding="utf-8") as fixtures:
        FIXTURES = json.load(fixtures)


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.record("GET", None)
        self.answer()

    def do_POST(self):
        length = int(self.headers.get("Content-Length", 0))
        body = self.rfile.read(length).decode("utf-8")
        self.record("POST", urllib.parse.parse_qs(body, keep_blank_values=True))
        self.answer()

    def record(self, method, form):
        entry = {"method": method, "path": self.path, "contentType": self.headers.get("Content-Type")}
        if form is not None:
            entry["form"] = form
        print(json.dumps(entry), flush=True)

    def send_text(self, status, text):
        data = text.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def answer(self):
        fixture = FIXTURES.get(urllib.parse.urlsplit(self.path).path)
        if fixture is not None:
            if fixture.get("stall"):
                time.sleep(60)
                return
            self.send_text(int(fixture.get("status", 200)), fixture.get("body", ""))
            return
        if MODE == "silent":
            time.sleep(20)
            return
        if MODE.startswith("redirect"):
            self.send_response(int(MODE[len("redirect"):]))
            self.send_header("Location", REPLY)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if MODE == "huge":
            size = 6 * 1024 * 1024
            self.send_response(200)
            self.send_header("Content-Type", "text/plain; charset=utf-8")
            self.send_header("Content-Length", str(size))
            self.end_headers()
            try:
                for _ in range(size // 65536):
                    self.wfile.write(b"x" * 65536)
            except (BrokenPipeError, ConnectionResetError):
                pass
            return
        self.send_text(500 if MODE == "error" else 200, REPLY)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
threading.Timer(60, server.shutdown).start()
server.serve_forever()
