#!/usr/bin/env python3
"""A local SMTP server for the e-mail tests, on aiosmtpd at 127.0.0.1. It prints its port, then one
JSON record per message received, parsed with Python's email module, and one per AUTH attempt.

    smtp_server.py [--tls CHAIN] [--implicit] [--auth USER:PASSWORD] [--refuse ADDRESS]
                   [--close-after N] [--close-at-rcpt ADDRESS] [--refuse-message]
                   [--no-starttls] [--quiet]

--tls CHAIN offers STARTTLS with the certificate and key in CHAIN (PEM), or with --implicit
speaks TLS from the start. --auth demands that login. --refuse answers RCPT for that address with
550. --close-after N takes N messages on a connection, then answers the next MAIL with 421 and
closes the connection (a server shutting down mid-send); --close-at-rcpt does the same at RCPT
for that address. --refuse-message answers every message's data with 554. Each MAIL is recorded
as it comes, each message with its header lines as they arrived. --quiet prints only a count per
message (for the benchmark). It ends when its standard input closes."""
import argparse
import asyncio
import email
import email.policy
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from end_with_parent import end_with_parent  # noqa: E402


def emit(record):
    sys.stdout.write(json.dumps(record) + "\n")
    sys.stdout.flush()


def parsed(raw):
    message = email.message_from_bytes(raw, policy=email.policy.default)
    headers = {name.lower(): str(value) for name, value in message.items()}
    bodies, attachments = [], []
    for part in message.walk():
        if part.is_multipart():
            continue
        if part.get_filename():
            attachments.append({"filename": part.get_filename(),
                                "content": part.get_payload(decode=True).decode("utf-8", "replace")})
        else:
            bodies.append({"type": part.get_content_type(),
                           "text": part.get_payload(decode=True).decode("utf-8", "replace")})
    return headers, bodies, attachments


CLOSING = "421 4.3.2 Service shutting down, closing transmission channel"


class Handler:
    def __init__(self, refuse, quiet, close_after, close_at_rcpt, refuse_message):
        self.refuse = refuse
        self.quiet = quiet
        self.close_after = close_after
        self.close_at_rcpt = close_at_rcpt
        self.refuse_message = refuse_message
        self.count = 0

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        if not self.quiet:
            emit({"mail_command": address})
        if self.close_after is not None and getattr(session, "taken", 0) >= self.close_after:
            asyncio.get_running_loop().call_soon(server.transport.close)
            return CLOSING
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, options):
        if self.close_at_rcpt and address.lower() == self.close_at_rcpt.lower():
            asyncio.get_running_loop().call_soon(server.transport.close)
            return CLOSING
        if self.refuse and address.lower() == self.refuse.lower():
            return "550 5.1.1 <%s>: Recipient address rejected" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if self.refuse_message:
            return "554 5.6.0 Message refused: content not accepted"
        self.count += 1
        session.taken = getattr(session, "taken", 0) + 1  # messages taken on this connection
        secure = server.transport.get_extra_info("ssl_object") is not None
        if self.quiet:
            emit({"count": self.count})
            return "250 Message accepted"
        raw = envelope.original_content or envelope.content
        headers, bodies, attachments = parsed(raw)
        header_lines = raw.split(b"\r\n\r\n", 1)[0].decode("utf-8", "replace").split("\r\n")
        emit({"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos, "headers": headers,
              "header_lines": header_lines, "bodies": bodies, "attachments": attachments,
              "tls": secure, "login": (session.login_data or b"").decode()
              if isinstance(session.login_data, bytes) else str(session.login_data or "")})
        return "250 Message accepted"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tls")
    parser.add_argument("--implicit", action="store_true")
    parser.add_argument("--auth")
    parser.add_argument("--refuse")
    parser.add_argument("--close-after", type=int)
    parser.add_argument("--close-at-rcpt")
    parser.add_argument("--refuse-message", action="store_true")
    parser.add_argument("--no-starttls", action="store_true")
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args()

    context = None
    if args.tls:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.tls)

    user, password = (args.auth.split(":", 1) if args.auth else (None, None))

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == user \
            and auth_data.password.decode() == password
        emit({"auth": mechanism, "accepted": ok, "tls": session.ssl is not None})
        return AuthResult(success=ok, auth_data=auth_data.login if ok else None)

    handler = Handler(args.refuse, args.quiet, args.close_after, args.close_at_rcpt, args.refuse_message)
    starttls = context if (context and not args.implicit and not args.no_starttls) else None

    def protocol():
        return SMTP(handler, tls_context=starttls, require_starttls=False,
                    authenticator=authenticator if args.auth else None,
                    auth_required=bool(args.auth), auth_require_tls=False,
                    ident="Harborvale test server")

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(
        loop.create_server(protocol, "127.0.0.1", 0, ssl=context if args.implicit else None))
    sys.stdout.write("%d\n" % server.sockets[0].getsockname()[1])
    sys.stdout.flush()
    end_with_parent()
    loop.run_forever()


if __name__ == "__main__":
    main()
