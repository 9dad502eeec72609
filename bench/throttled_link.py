#!/usr/bin/env python3
"""A TCP link of limited speed: throttled_link.py LISTEN_PORT TARGET_PORT BYTES_PER_SECOND.

Forwards each connection to 127.0.0.1:TARGET_PORT, each direction no faster
than the given rate, as a slow network between an X client and its server.
Prints "ready" once it listens.
"""
import socket
import sys
import threading
import time


def pump(source, sink, rate):
    sent, start = 0, time.monotonic()
    try:
        while True:
            data = source.recv(16384)
            if not data:
                break
            sink.sendall(data)
            sent += len(data)
            # Ahead of the rate: wait until the link would have carried it.
            ahead = sent / rate - (time.monotonic() - start)
            if ahead > 0:
                time.sleep(ahead)
    except OSError:
        pass
    finally:
        for end in (source, sink):
            try:
                end.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def main():
    listen_port, target_port, rate = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", listen_port))
    listener.listen()
    print("ready", flush=True)
    while True:
        client, _ = listener.accept()
        server = socket.create_connection(("127.0.0.1", target_port))
        for a, b in ((client, server), (server, client)):
            threading.Thread(target=pump, args=(a, b, rate), daemon=True).start()


if __name__ == "__main__":
    main()
