#!/usr/bin/python3
"""The demo platform's FTP endpoint: Debian's pyftpdlib serving the demo
server's packets folder on a loopback port, with the client's FTP account
(read from net/FtpAccount.h, so the account lives in one place).

Every operator shares that account, so it may only store a new file, of at
most --max-file-size bytes: it cannot list the folder, read, replace, append
to, rename or delete a file, nor make or remove a folder. A pending packet of
one operator is thus out of reach of every other.

Prints "Listening on 127.0.0.1:PORT" once it listens, then one line
"COMMAND <command> <argument>" for every command it receives (the password
masked). SIGINT or SIGTERM stops it.
"""
import argparse
import errno
import io
import logging
import os
import pathlib
import re
import signal
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler, proto_cmds
from pyftpdlib.servers import FTPServer

ACCOUNT_HEADER = pathlib.Path(__file__).resolve().parent.parent / "net" / "FtpAccount.h"


def account():
    text = ACCOUNT_HEADER.read_text(encoding="utf-8")
    user = re.search(r'kUser\s*=\s*u"([^"]*)"', text).group(1)
    password = re.search(r'kPassword\s*=\s*u"([^"]*)"', text).group(1)
    return user, password


# What the account may send: log-in and out, the session's settings, the data
# connection (active or passive), STAT of the session (STAT of a path needs a
# permission the account lacks) and STOR. Every other command, the ones that
# read, list, change or remove what is stored among them, is answered
# "500 Command not understood".
ALLOWED_COMMANDS = {
    "USER", "PASS", "QUIT", "NOOP", "SYST", "FEAT", "HELP", "OPTS", "PWD", "XPWD",
    "TYPE", "MODE", "STRU", "ALLO", "ABOR", "STAT", "PORT", "EPRT", "PASV", "EPSV", "STOR",
}

DEFAULT_MAX_FILE_SIZE = 8 * 1024 * 1024


class NewFilesOnly(AbstractedFS):
    """Opens files for storing only, and only those that do not exist yet."""

    def open(self, filename, mode):
        if mode != "wb":
            raise OSError(errno.EACCES, "Not allowed")
        return io.FileIO(filename, "x")


class BoundedDTPHandler(DTPHandler):
    """A data connection that ends a transfer past max_file_size bytes."""

    max_file_size = DEFAULT_MAX_FILE_SIZE

    def handle_read(self):
        super().handle_read()
        if self.receive and not self._closed and self.tot_bytes_received > self.max_file_size:
            self._resp = ("552 File larger than %d bytes; transfer aborted." % self.max_file_size,
                          logging.getLogger("pyftpdlib").info)
            self.close()  # the file counts as incomplete and is removed

    handle_read_event = handle_read


class UploadOnlyHandler(FTPHandler):
    proto_cmds = {name: value for name, value in proto_cmds.items() if name in ALLOWED_COMMANDS}
    abstracted_fs = NewFilesOnly
    dtp_handler = BoundedDTPHandler

    def pre_process_command(self, line, cmd, arg):
        shown = "****" if cmd == "PASS" else arg
        print("COMMAND " + cmd + ("" if shown is None else " " + shown), flush=True)
        return super().pre_process_command(line, cmd, arg)

    def on_incomplete_file_received(self, file):
        # A transfer that failed leaves nothing behind.
        try:
            os.unlink(file)
        except OSError:
            pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the folder the account stores into")
    parser.add_argument("--port", type=int, default=0, help="0 picks a free port")
    parser.add_argument("--read-only", action="store_true", help="the account may not store")
    parser.add_argument("--auth-failed-timeout", type=float, default=3.0,
                        help="seconds before a refused login is answered")
    parser.add_argument("--max-file-size", type=int, default=DEFAULT_MAX_FILE_SIZE,
                        help="the most bytes a stored file may hold")
    args = parser.parse_args()

    pathlib.Path(args.root).mkdir(parents=True, exist_ok=True)
    user, password = account()
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, args.root, perm="" if args.read_only else "w")
    BoundedDTPHandler.max_file_size = args.max_file_size
    handler = UploadOnlyHandler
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
