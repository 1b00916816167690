#!/usr/bin/env python3
"""A stand-in for the data server, for the upload tests: it listens on 127.0.0.1 (a free port,
printed first), prints each form it is posted as one JSON line, and answers as told: "answer"
sends the reply text, "error" an HTTP 500, "silent" nothing at all, "redirect307" and
"redirect302" send the request on to the address given as the reply text, "huge" sends 6 MB.
It stops by itself after a minute."""
import http.server
import json
import sys
import threading
import time
import urllib.parse

MODE = sys.argv[1] if len(sys.argv) > 1 else "answer"
REPLY = sys.argv[2] if len(sys.argv) > 2 else "Results updated"


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        length = int(self.headers.get("Content-Length", 0))
        body = self.rfile.read(length).decode("utf-8")
        print(json.dumps({
            "path": self.path,
            "contentType": self.headers.get("Content-Type"),
            "form": urllib.parse.parse_qs(body, keep_blank_values=True),
        }), flush=True)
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
        data = REPLY.encode("utf-8")
        self.send_response(500 if MODE == "error" else 200)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
threading.Timer(60, server.shutdown).start()
server.serve_forever()
