#!/usr/bin/python3
"""The demo platform's FTP endpoint: Debian's pyftpdlib serving the demo
server's packets folder on a loopback port, with the client's FTP account
(read from net/FtpAccount.h, so the account lives in one place).

Prints "Listening on 127.0.0.1:PORT" once it listens, then one line
"COMMAND <command> <argument>" for every command it receives (the password
masked). SIGINT or SIGTERM stops it.
"""
import argparse
import logging
import pathlib
import re
import signal
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

ACCOUNT_HEADER = pathlib.Path(__file__).resolve().parent.parent / "net" / "FtpAccount.h"


def account():
    text = ACCOUNT_HEADER.read_text(encoding="utf-8")
    user = re.search(r'kUser\s*=\s*u"([^"]*)"', text).group(1)
    password = re.search(r'kPassword\s*=\s*u"([^"]*)"', text).group(1)
    return user, password


class LoggingHandler(FTPHandler):
    def pre_process_command(self, line, cmd, arg):
        shown = "****" if cmd == "PASS" else arg
        print("COMMAND " + cmd + ("" if shown is None else " " + shown), flush=True)
        return super().pre_process_command(line, cmd, arg)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the folder the account stores into")
    parser.add_argument("--port", type=int, default=0, help="0 picks a free port")
    parser.add_argument("--read-only", action="store_true", help="the account may not store")
    parser.add_argument("--auth-failed-timeout", type=float, default=3.0,
                        help="seconds before a refused login is answered")
    args = parser.parse_args()

    pathlib.Path(args.root).mkdir(parents=True, exist_ok=True)
    user, password = account()
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, args.root, perm="elr" if args.read_only else "elradfmw")
    handler = LoggingHandler
    handler.authorizer = authorizer
    handler.auth_failed_timeout = args.auth_failed_timeout
    handler.banner = "Qarn demo FTP ready."
    logging.basicConfig(level=logging.WARNING)

    server = FTPServer(("127.0.0.1", args.port), handler)
    print("Listening on 127.0.0.1:%d" % server.socket.getsockname()[1], flush=True)

    def stop(*_):
        server.close_all()
        print("Stopped.", flush=True)
        sys.exit(0)

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    server.serve_forever(handle_exit=False)


if __name__ == "__main__":
    main()
