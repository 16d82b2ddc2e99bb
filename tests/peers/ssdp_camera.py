#!/usr/bin/env python3
"""Cameras and impostors that answer an SSDP search, for the discovery tests.

Runs inside a network namespace. Each --persona ADDRESS=KIND[:SERIAL] is one host on the
namespace's interface that answers the camera search from its own address and serves its
descriptions on port 8080 of that address:
  good       a camera: device description, then service description with model, serial, MAC
  failing    a camera whose descriptions come with status 404 and a usable body
  otherhost  answers with a LOCATION on --witness, another host
  file       answers with a file: LOCATION
  huge       a camera whose device description is 1 MiB long
  trickle    a camera whose device description comes one byte every half second
  endless    a camera whose device description never ends: spaces as fast as they are taken,
             without a Content-Length
  flood      a camera that answers each search 2000 times, each with another LOCATION path
  witness    answers nothing; serves nothing useful and only reports requests
--join ADDRESS is the address whose interface joins the SSDP group. Prints "ready" when it
listens and one line "GET HOST PATH" for every HTTP request; a trickling or endless description
prints "ENDED HOST BYTES SECONDS" once the reader has gone: the bytes of its body written until then
and the seconds since its request.
"""

import argparse
import http.server
import socket
import socketserver
import struct
import sys
import threading
import time

TARGET = "urn:schemas-sony-com:service:DigitalImaging:1"
PORT = 8080
WITNESS = None
lock = threading.Lock()


def say(line):
    with lock:
        print(line, flush=True)


def device_description(scpd):
    return ("<?xml version=\"1.0\"?><root><device><serviceList><service>"
            f"<SCPDURL>{scpd}</SCPDURL></service></serviceList></device></root>")


def service_description(serial):
    return ("<scpd><X_ModelName>ILCE-7M4</X_ModelName>"
            f"<X_SerialVersion>{serial}</X_SerialVersion>"
            "<X_MacAddress>aa:bb:cc:dd:ee:ff</X_MacAddress></scpd>")


def make_handler(kind, serial):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.0"

        def log_message(self, *args):
            pass

        def send_text(self, status, text, length=None):
            body = text.encode()
            self.send_response(status)
            self.send_header("Content-Type", "text/xml")
            self.send_header("Content-Length", str(length if length is not None else len(body)))
            self.end_headers()
            return body

        def stream(self, pieces):
            """Writes the pieces until the reader goes, then says how much and for how long."""
            started = time.monotonic()
            written = 0
            try:
                for piece in pieces:
                    self.wfile.write(piece)
                    self.wfile.flush()
                    written += len(piece)
            except OSError:
                pass
            say(f"ENDED {self.server.server_address[0]} {written} {time.monotonic() - started:.2f}")

        def do_GET(self):
            say(f"GET {self.server.server_address[0]} {self.path}")
            status = 404 if kind == "failing" else 200
            if self.path.endswith("/svc.xml"):
                self.wfile.write(self.send_text(status, service_description(serial)))
                return
            if kind == "huge":
                text = device_description("/svc.xml")
                text += " " * (1024 * 1024)
                self.wfile.write(self.send_text(status, text))
            elif kind == "trickle":
                body = self.send_text(status, device_description("/svc.xml"))

                def bytes_slowly():
                    for byte in body:
                        yield bytes([byte])
                        time.sleep(0.5)
                self.stream(bytes_slowly())
            elif kind == "endless":
                self.send_response(status)
                self.send_header("Content-Type", "text/xml")
                self.end_headers()

                def spaces():
                    yield device_description("/svc.xml").encode()
                    piece = b" " * (64 * 1024)
                    while True:
                        yield piece
                self.stream(spaces())
            else:
                self.wfile.write(self.send_text(status, device_description("/svc.xml")))

    return Handler


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def answer(address, kind, searcher):
    sender = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sender.bind((address, 0))
    if kind == "otherhost":
        locations = [f"http://{WITNESS}:{PORT}/desc.xml"]
    elif kind == "file":
        locations = ["file:///etc/passwd"]
    elif kind == "flood":
        locations = [f"http://{address}:{PORT}/desc{n}.xml" for n in range(2000)]
    else:
        locations = [f"http://{address}:{PORT}/desc.xml"]
    for location in locations:
        reply = ("HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=1800\r\nEXT:\r\n"
                 f"LOCATION: {location}\r\nST: {TARGET}\r\nUSN: uuid:{address}::{TARGET}\r\n\r\n")
        try:
            sender.sendto(reply.encode(), searcher)
        except OSError:
            pass
    sender.close()


def main():
    global WITNESS
    parser = argparse.ArgumentParser()
    parser.add_argument("--persona", action="append", default=[])
    parser.add_argument("--join", required=True)
    parser.add_argument("--witness")
    args = parser.parse_args()
    WITNESS = args.witness
    personas = []
    for persona in args.persona:
        address, _, rest = persona.partition("=")
        kind, _, serial = rest.partition(":")
        personas.append((address, kind, serial or "00000000"))
        server = Server((address, PORT), make_handler(kind, serial or "00000000"))
        threading.Thread(target=server.serve_forever, daemon=True).start()

    listener = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("0.0.0.0", 1900))
    membership = struct.pack("4s4s", socket.inet_aton("239.255.255.250"), socket.inet_aton(args.join))
    listener.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP, membership)
    say("ready")
    while True:
        data, searcher = listener.recvfrom(4096)
        if b"M-SEARCH" not in data or TARGET.encode() not in data:
            continue
        say(f"SEARCH {searcher[0]}")
        for address, kind, _ in personas:
            if kind != "witness":
                answer(address, kind, searcher)


if __name__ == "__main__":
    sys.exit(main())
