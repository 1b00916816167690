#!/usr/bin/env python3
"""A local FTP server for the FTP client's tests (pyftpdlib): it serves ROOT to the user "bob"
(password "secret") on 127.0.0.1, a free port printed first, and prints every command line it
receives as one JSON line (the password masked), and with TLS whether each data connection
resumed the control connection's session. It stops when its standard input ends: the test or
benchmark that started it has let it go or has ended, however long it ran.

    ftp_server.py ROOT [--tls CERTDIR] [--signer own|other] [--cert-host NAME] [--refuse VERB [--reply LINE]]
                  [--deny-dot-names]

--tls makes a test CA (CERTDIR/ca.pem) and a server certificate for --cert-host (default
localhost) signed by it, or by an unrelated CA with --signer other, and requires TLS on the
control and data connections. --refuse answers the verb with 501, or with --reply's line.
--deny-dot-names refuses to create or rename to any name starting with ".", as hosts that deny
dot files do (ProFTPD's PathDenyFilter "(^|/)\.[^/]*$")."""
import argparse
import json
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

from test_certificates import make_certificates

parser = argparse.ArgumentParser()
parser.add_argument("root")
parser.add_argument("--tls")
parser.add_argument("--signer", default="own")
parser.add_argument("--cert-host", default="localhost")
parser.add_argument("--refuse")
parser.add_argument("--reply", default="501 Refused by the test server.")
parser.add_argument("--deny-dot-names", action="store_true")
args = parser.parse_args()


base = FTPHandler
if args.tls:
    from OpenSSL import SSL
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
    base = TLS_FTPHandler

    class DataHandler(TLS_DTPHandler):
        def handle_ssl_established(self):
            # Whether the data connection resumed the control connection's session; pyOpenSSL has
            # no call for it, its OpenSSL binding has.
            reused = bool(SSL._lib.SSL_session_reused(self.socket._ssl))
            print(json.dumps({"data": "resumed" if reused else "new"}), flush=True)
            super().handle_ssl_established()


# The commands that make a name on the server.
NAMING = {"STOR", "STOU", "APPE", "MKD", "XMKD", "RNTO"}


class Handler(base):
    def pre_process_command(self, line, cmd, arg):
        shown = "PASS ****" if cmd == "PASS" else line
        print(json.dumps({"command": shown}), flush=True)
        if args.refuse and cmd == args.refuse.upper():
            self.respond(args.reply)
            return
        if args.deny_dot_names and cmd in NAMING and (arg or "").rstrip("/").split("/")[-1].startswith("."):
            self.respond("550 %s: Forbidden filename" % arg)
            return
        super().pre_process_command(line, cmd, arg)


authorizer = DummyAuthorizer()
authorizer.add_user("bob", "secret", args.root, perm="elradfmwMT")
Handler.authorizer = authorizer
Handler.banner = "Local test server ready."
if args.tls:
    Handler.dtp_handler = DataHandler
    Handler.certfile = make_certificates(args.tls, args.signer, args.cert_host)
    Handler.tls_control_required = True
    Handler.tls_data_required = True

server = FTPServer(("127.0.0.1", 0), Handler)
print(server.address[1], flush=True)


def stop_with_owner():
    # The owner holds the other end of the pipe: it ends when the owner does, even by a kill.
    sys.stdin.buffer.read()
    server.close_all()


threading.Thread(target=stop_with_owner, daemon=True).start()
server.serve_forever(timeout=0.5)
