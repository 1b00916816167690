"""The local servers' end: a server started for one test reads nothing on its standard input, a pipe
from the test, and ends when that closes, whether the test ends it or itself ends (a crash, a
time-out). No wall-clock limit: on a loaded machine a test may take minutes."""
import os
import sys
import threading


def end_with_parent():
    def watch():
        try:
            while sys.stdin.buffer.read(65536):
                pass
        finally:
            os._exit(0)

    threading.Thread(target=watch, daemon=True).start()
