#!/usr/bin/env python3
"""A relay between a print-service client and cupsd, on local sockets only,
that loses every print job: it passes all requests through, but when a
request creates a job (IPP Print-Job, Print-URI or Create-Job over an HTTP
POST) it closes both sides of that connection before the request arrives.

usage: cups_relay.py LISTEN_SOCKET CUPSD_SOCKET
Prints "ready" once it listens and "dropped 0x0005" for every lost job
request; runs until it is terminated.
"""
import os
import socket
import sys
import threading

JOB_OPERATIONS = {0x0002, 0x0003, 0x0005}


def say(text):
    sys.stdout.write(text + "\n")
    sys.stdout.flush()


def close_both(a, b):
    for s in (a, b):
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        s.close()


def job_operation(data, start):
    """The operation of the next complete IPP request head in data[start:]:
    (operation, where to look next), or (None, start) until more data comes."""
    head = data.find(b"POST ", start)
    if head < 0:
        return None, max(start, len(data) - 4)
    end = data.find(b"\r\n\r\n", head)
    if end < 0:
        return None, head
    body = end + 4
    if b"transfer-encoding: chunked" in data[head:end].lower():
        line = data.find(b"\r\n", body)
        if line < 0:
            return None, head
        body = line + 2
    if len(data) < body + 4:
        return None, head
    return int.from_bytes(data[body + 2:body + 4], "big"), body + 4


def upstream_to_client(up, client):
    try:
        while True:
            data = up.recv(65536)
            if not data:
                break
            client.sendall(data)
    except OSError:
        pass
    close_both(up, client)


def client_to_upstream(client, cupsd):
    up = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        up.connect(cupsd)
    except OSError:
        client.close()
        return
    threading.Thread(target=upstream_to_client, args=(up, client), daemon=True).start()
    seen = b""
    look = 0
    try:
        while True:
            data = client.recv(65536)
            if not data:
                break
            seen += data
            while True:
                operation, look = job_operation(seen, look)
                if operation is None:
                    break
                if operation in JOB_OPERATIONS:
                    say("dropped 0x%04x" % operation)
                    close_both(client, up)
                    return
            # Only the part after the last complete request head matters.
            if look > 65536:
                seen = seen[look:]
                look = 0
            up.sendall(data)
    except OSError:
        pass
    close_both(client, up)


def main():
    listen_path, cupsd = sys.argv[1], sys.argv[2]
    if os.path.exists(listen_path):
        os.unlink(listen_path)
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(listen_path)
    server.listen(16)
    say("ready")
    while True:
        client, _ = server.accept()
        threading.Thread(target=client_to_upstream, args=(client, cupsd), daemon=True).start()


if __name__ == "__main__":
    main()
