#!/usr/bin/env python3
"""A stand-in for the data server, for the tests: it listens on 127.0.0.1 (a free port, printed
first), prints each request it gets as one JSON line (method, path, content type and, for a
POST, the form as Python's own parser reads it), and answers as told.

Arguments: mode, reply text, and optionally a JSON file of fixtures by path. A request whose
path has a fixture gets it: {"status": 200, "body": "..."} or {"stall": true} (no answer until
the test ends). A fixture may also frame its body: "chunked" sends it in chunks of "chunk" bytes
(with no Content-Length), "unframed" with neither, the end of the connection ending it; "repeat" sends the body that many times (0: without end); "cut" sends
only that many bytes of it and then closes the connection (before the last chunk when chunked);
"announce" gives that Content-Length whatever is sent, and keeps the connection open after it
until the client hangs up; "trickle" then sends one more byte every that many seconds until the
client hangs up; "reset" ends the connection with a reset (no orderly close) after what is sent;
"closeNotify" (HTTPS only) ends the TLS session with its close_notify after what is sent and
closes the connection itself only once the client has hung up, as a server whose close comes
late;
"version" names the status line's HTTP version ("HTTP/1.1" unless told); "headers" adds header
fields, a "Transfer-Encoding" among them naming the codings of a chunked body; "endlessHead"
sends header fields without end. Such an answer ends with a record of how many bytes went out ("sent")
and how long the client went on taking them after the first 4 MB ("secondsPast4MB"), once the
client has hung up or taken it all. Any other request is answered by the mode: "answer" sends
the reply text, "error" an HTTP 500 with it, "silent" nothing at all, "redirect307" and "redirect302" send the
request on to the address given as the reply text, "huge" sends 6 MB. A fourth argument names a
certificate chain (test_certificates.py): the server then speaks HTTPS. It stops when its
standard input closes: when the test ends it, or the test itself ends however it ends."""
import http.server
import json
import select
import socket
import ssl
import struct
import sys
import threading
import time
import urllib.parse

from end_with_parent import end_with_parent

# A stalled or silent answer is held until the server ends, however slow the machine.
NEVER = threading.Event()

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

    def send_framed(self, fixture):
        data = fixture.get("body", "").encode("utf-8")
        chunked = bool(fixture.get("chunked"))
        repeat = int(fixture.get("repeat", 1))
        whole = len(data) * repeat if repeat > 0 else None  # None: without end
        total = int(fixture["cut"]) if "cut" in fixture else whole
        # Chunks are HTTP/1.1's; every framed answer ends its connection.
        self.protocol_version = fixture.get("version", "HTTP/1.1")
        self.send_response(int(fixture.get("status", 200)))
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Connection", "close")
        headers = dict(fixture.get("headers", {}))
        if chunked:
            self.send_header("Transfer-Encoding", headers.pop("Transfer-Encoding", "chunked"))
        elif not fixture.get("unframed"):
            self.send_header("Content-Length", str(fixture.get("announce", whole)))
        for name, value in headers.items():
            self.send_header(name, value)
        if fixture.get("endlessHead"):
            try:
                while True:
                    self.send_header("X-Filler", "f" * 1000)
                    self.flush_headers()
            except (BrokenPipeError, ConnectionResetError):
                self.close_connection = True
                return
        self.end_headers()
        step = int(fixture.get("chunk", 1000)) if chunked else 65536
        sent = 0
        past_limit = None
        try:
            while data and (total is None or sent < total):
                # A cut may fall inside a chunk: its size line promises more than comes.
                size = step if whole is None else min(step, whole - sent)
                start = sent % len(data)
                part = data[start:start + size]
                out = part if total is None else part[:total - sent]
                self.wfile.write(b"%x\r\n%s" % (len(part), out) if chunked else out)
                if chunked and len(out) == len(part):
                    self.wfile.write(b"\r\n")
                sent += len(out)
                if past_limit is None and sent > 4 * 1024 * 1024:
                    past_limit = time.monotonic()
            if chunked and "cut" not in fixture:
                self.wfile.write(b"0\r\n\r\n")
            self.wfile.flush()
            if "trickle" in fixture:
                while True:
                    time.sleep(float(fixture["trickle"]))
                    self.wfile.write(b"t")
                    sent += 1
            if "announce" in fixture:
                while self.connection.recv(65536):
                    pass
        except (BrokenPipeError, ConnectionResetError):
            pass
        if fixture.get("closeNotify"):
            self.notify_close()
        if fixture.get("reset"):
            # Closed with no lingering: the peer gets a reset, never the close of a sender that is done.
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.rfile.close()
            self.connection.close()
        if repeat != 1 or "announce" in fixture or "trickle" in fixture:
            after = time.monotonic() - past_limit if past_limit is not None else 0
            print(json.dumps({"path": self.path, "sent": sent, "secondsPast4MB": after}), flush=True)
        self.close_connection = True

    def notify_close(self):
        # The close_notify goes out at once; the client's own close_notify is not waited for.
        connection = self.connection
        try:
            connection.setblocking(False)
            connection.unwrap()
        except (ssl.SSLWantReadError, ssl.SSLWantWriteError):
            pass
        except OSError:
            return
        # Whatever the client sends next (its close_notify, its close or a reset) says it is done.
        select.select([connection], [], [])

    def answer(self):
        fixture = FIXTURES.get(urllib.parse.urlsplit(self.path).path)
        if fixture is not None:
            if fixture.get("stall"):
                NEVER.wait()
                return
            framing = ("chunked", "unframed", "repeat", "cut", "announce", "trickle", "reset", "closeNotify", "version",
                       "headers", "endlessHead")
            if any(key in fixture for key in framing):
                self.send_framed(fixture)
            else:
                self.send_text(int(fixture.get("status", 200)), fixture.get("body", ""))
            return
        if MODE == "silent":
            NEVER.wait()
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
if len(sys.argv) > 4 and sys.argv[4]:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[4])
    server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
end_with_parent()
server.serve_forever()
