#!/usr/bin/env python3
"""A relay between a print-service client and cupsd, on local sockets only,
that plays a print service gone wrong. Modes:

  lose-jobs       (the default) passes all requests through, but when a
                  request creates a job (IPP Print-Job, Print-URI or
                  Create-Job over an HTTP POST) it closes both sides of that
                  connection before the request arrives;
  lose-documents  the same for the request that sends a job's document
                  (Send-Document): the job exists, its page never arrives;
  silent          accepts every connection and never answers, never closes;
  count           passes everything through, telling each request
                  ("request 0x000b", "get /printers/X.ppd");
  no-printers     answers every request itself, as a print service without
                  a single printer (IPP client-error-not-found).

usage: cups_relay.py [--mode MODE] LISTEN_SOCKET [CUPSD_SOCKET]
Prints "ready" once it listens, "connection N" for every connection it
accepts and "dropped 0x0005" for every lost request; runs until it is
terminated.
"""
import os
import socket
import sys
import threading

JOB_OPERATIONS = {0x0002, 0x0003, 0x0005}
DOCUMENT_OPERATIONS = {0x0006}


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


def client_to_upstream(client, cupsd, dropped):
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
                if not dropped:
                    say("request 0x%04x" % operation)
                if operation in dropped:
                    say("dropped 0x%04x" % operation)
                    close_both(client, up)
                    return
            if not dropped:
                for line in data.split(b"\r\n"):
                    if line.startswith(b"GET "):
                        say("get " + line.split(b" ")[1].decode("latin-1"))
            # Only the part after the last complete request head matters.
            if look > 65536:
                seen = seen[look:]
                look = 0
            up.sendall(data)
    except OSError:
        pass
    close_both(client, up)


def read_request(client, data):
    """One HTTP request from the client: (head, body, rest), or None at its end."""
    while b"\r\n\r\n" not in data:
        more = client.recv(65536)
        if not more:
            return None
        data += more
    end = data.index(b"\r\n\r\n") + 4
    head, data = data[:end], data[end:]
    lower = head.lower()
    if b"transfer-encoding: chunked" in lower:
        body = b""
        while True:
            while b"\r\n" not in data:
                more = client.recv(65536)
                if not more:
                    return None
                data += more
            line = data.index(b"\r\n")
            size = int(data[:line].split(b";")[0], 16)
            while len(data) < line + 2 + size + 2:
                more = client.recv(65536)
                if not more:
                    return None
                data += more
            body += data[line + 2:line + 2 + size]
            data = data[line + 2 + size + 2:]
            if size == 0:
                return head, body, data
    length = 0
    for header in lower.split(b"\r\n"):
        if header.startswith(b"content-length:"):
            length = int(header.split(b":")[1])
    while len(data) < length:
        more = client.recv(65536)
        if not more:
            return None
        data += more
    return head, data[:length], data[length:]


def answer_no_printers(client):
    """Answers like a print service with no printers, request after request."""
    data = b""
    try:
        while True:
            request = read_request(client, data)
            if request is None:
                break
            head, body, data = request
            if not head.startswith(b"POST"):
                client.sendall(b"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n")
                continue
            request_id = body[4:8] if len(body) >= 8 else b"\0\0\0\1"
            ipp = (b"\x02\x00\x04\x06" + request_id + b"\x01"
                   + b"\x47\x00\x12attributes-charset\x00\x05utf-8"
                   + b"\x48\x00\x1battributes-natural-language\x00\x02en"
                   + b"\x03")
            client.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: "
                           + str(len(ipp)).encode() + b"\r\n\r\n" + ipp)
    except OSError:
        pass
    client.close()


def main():
    args = sys.argv[1:]
    mode = "lose-jobs"
    if len(args) >= 2 and args[0] == "--mode":
        mode, args = args[1], args[2:]
    dropped = {"lose-jobs": JOB_OPERATIONS, "lose-documents": DOCUMENT_OPERATIONS,
               "count": set(), "silent": None, "no-printers": None}
    if mode not in dropped or len(args) != (1 if dropped[mode] is None else 2):
        sys.exit(__doc__)
    listen_path = args[0]
    if os.path.exists(listen_path):
        os.unlink(listen_path)
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(listen_path)
    server.listen(64)
    say("ready")
    held = []
    count = 0
    while True:
        client, _ = server.accept()
        count += 1
        say("connection %d" % count)
        if mode == "silent":
            held.append(client)  # kept open, never read, never answered
            continue
        if mode == "no-printers":
            threading.Thread(target=answer_no_printers, args=(client,), daemon=True).start()
            continue
        threading.Thread(target=client_to_upstream, args=(client, args[1], dropped[mode]),
                         daemon=True).start()


if __name__ == "__main__":
    main()
