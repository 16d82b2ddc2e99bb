#!/usr/bin/python3
"""A camera's PTP/IP responder for tests: it serves a folder of fixture files as one or two cards.

It answers the standard operations (device information, sessions, storage ids and information,
object handles, object information, get object, partial object) and the vendor's contents
operations: the contents session, date groups, contents pages, content data, preview images,
the access-point end. Standard library only; run it with /usr/bin/python3.

    camera_emulator.py --card DIR [--card DIR2] [--host ADDR] [--port 0] [--log FILE] [--misbehave NAME[:ARGS]]...

It prints "PORT <n>" on its first line once it listens on 127.0.0.1 (or on --host). The log has a line for
each request, and {"ended": "command"} or {"ended": "event"} when a connection ends.
Misbehaviours, each for one operation code where it takes one (OP is hexadecimal, e.g. 923D):
    init-fail               answer Init_Command_Request with Init_Fail (type 5)
    event-fail              answer Init_Event_Request with Init_Fail
    init-silent             never answer Init_Command_Request
    short-ack               an Init_Command_Ack of 8 bytes
    refuse:OP:CODE          answer OP with the response code CODE (hexadecimal)
    silent:OP               never answer OP
    drop:OP                 close both connections when OP arrives
    wrong-tid:OP            answer OP with the transaction id plus one
    short-response:OP       an Operation_Response payload of 4 bytes
    huge-packet:OP          a packet header announcing 0x2000001 bytes
    huge-start:OP           a Start_Data announcing 0x2000001 bytes
    more-data:OP            more data than Start_Data announced
    short-end:OP            an End_Data that leaves the data short
    ok-before-end:OP        the OK response after Start_Data, before any End_Data
    error-mid-data:OP       half the data, then the response 0x2002 without End_Data
    drop-mid-data:OP[:AT]   half the data, then close both connections (with AT, only for a
                            file range that starts at byte AT or later)
    event-on-command:OP     an Event packet on the command channel before the answer
    probe-mid-data:OP       a Probe_Request between two Data packets (expects Probe_Response)
    slow:MS                 wait MS milliseconds before every packet sent
    rate:KB                 send the bytes of files at about KB kilobytes a second
    no-contents             leave 0x9210 out of the operations
    no-version              leave 0x9216 out of the operations
    version:N               answer 0x9216 with N (default 310)
    version-empty           answer 0x9216 without parameters
    extra-group:N           add the date group N that no content carries
    repeat-page             answer every contents page with the first page
    drop-event:MS           close the event connection MS milliseconds after it is set up
    probe-event:MS          send a Probe_Request on the event channel every MS milliseconds
    answers-hotspot-end     answer the release of the hotspot-ending control (0x9207 with 1)
                            with OK instead of dropping the connection as its access point ends
    jpeg-previews           answer a preview image of a file that is a JPEG or has one beside it
                            (a RAW's) with that JPEG's bytes, and of a HEIF file without one with
                            its own bytes: a picture as a camera's is, instead of the text naming it
"""

import argparse
import json
import os
import socket
import struct
import threading
import time

OK = 0x2001
GENERAL_ERROR = 0x2002
SESSION_NOT_OPEN = 0x2003
INVALID_TID = 0x2004
NOT_SUPPORTED = 0x2005
INVALID_STORAGE = 0x2008
INVALID_HANDLE = 0x2009
INVALID_PARAMETER = 0x201D

FORMATS = {'.ARW': 0xB101, '.JPG': 0x3801, '.JPEG': 0x3801, '.HIF': 0xB110, '.HEIF': 0xB110,
           '.MP4': 0xB982}
VIDEO = {'.MP4'}
STANDARD_OPS = [0x1001, 0x1002, 0x1003, 0x1004, 0x1005, 0x1007, 0x1008, 0x1009, 0x101B]
VENDOR_OPS = [0x9201, 0x9202, 0x9207, 0x9210, 0x9216, 0x923B, 0x923C, 0x923D, 0x923E]
PROPERTIES = [0x5001, 0xD2C7]
DAY_MS = 86_400_000


def u16(v): return struct.pack('<H', v)
def u32(v): return struct.pack('<I', v)
def u64(v): return struct.pack('<Q', v)


def ptp_string(text):
    if not text:
        return b'\0'
    units = text.encode('utf-16-le') + b'\0\0'
    return bytes([len(units) // 2]) + units


class File:
    def __init__(self, slot, path, full):
        self.slot = slot
        self.path = path                      # card path as reported, e.g. DCIM/100MSDCF/A.JPG
        self.full = full
        self.size = os.path.getsize(full)
        ext = os.path.splitext(path)[1].upper()
        self.format = FORMATS.get(ext, 0x3000)
        self.video = ext in VIDEO
        self.handle = 0
        self.number = 0


class Content:
    def __init__(self, slot, content_id, files, created, local):
        self.slot, self.id, self.files, self.created, self.local = slot, content_id, files, created, local


class Card:
    """One card slot: its files grouped into contents (one shot = the files sharing a stem)."""

    def __init__(self, slot, root, local_offset):
        self.slot = slot
        self.root = root
        groups = {}
        for folder, _, names in os.walk(root):
            for name in sorted(names):
                full = os.path.join(folder, name)
                path = os.path.relpath(full, root).replace(os.sep, '/')
                groups.setdefault(os.path.splitext(path)[0], []).append(File(slot, path, full))
        self.contents = []
        # Content ids follow the capture time, as a camera numbers its shots.
        stems = sorted(groups, key=lambda s: (min(int(os.stat(f.full).st_mtime * 1000) for f in groups[s]), s))
        for index, stem in enumerate(stems, start=1):
            files = sorted(groups[stem], key=lambda f: f.path)
            for number, f in enumerate(files, start=1):
                f.number = number
            created = min(int(os.stat(f.full).st_mtime * 1000) for f in files)
            self.contents.append(Content(slot, index, files, created, created + local_offset))
        self.files = [f for c in self.contents for f in c.files]

    def date_groups(self):
        """The first local time stamp of each calendar day that has shots."""
        groups = {}
        for c in self.contents:
            day = c.local // DAY_MS
            groups[day] = min(groups.get(day, c.local), c.local)
        return sorted(groups.values())


class Camera:
    def __init__(self, args):
        self.cards = [Card(slot, root, args.local_offset) for slot, root in enumerate(args.card, start=1)]
        handle = 1
        self.by_handle = {}
        self.by_unique = {}
        for card in self.cards:
            for c in card.contents:
                for f in c.files:
                    f.handle = handle
                    self.by_handle[handle] = (f, c)
                    self.by_unique[((card.slot & 0xFF) << 56) | (f.number << 32) | c.id] = (f, c)
                    handle += 1
        self.misbehave = {}
        for item in args.misbehave:
            name, _, rest = item.partition(':')
            self.misbehave.setdefault(name, []).append(rest)
        self.log_path = args.log
        self.log_lock = threading.Lock()
        self.connections = {}
        self.next_connection = 1
        self.lock = threading.Lock()

    def flag(self, name, op=None):
        """Whether misbehaviour `name` applies (to operation `op`); its argument text."""
        for rest in self.misbehave.get(name, []):
            if op is None:
                return rest if rest else True
            first, _, more = rest.partition(':')
            if first and int(first, 16) == op:
                return more if more else True
        return None

    def log(self, **entry):
        if not self.log_path:
            return
        with self.log_lock, open(self.log_path, 'a') as out:
            out.write(json.dumps(entry) + '\n')


class Closed(Exception):
    pass


class Channel:
    def __init__(self, camera, sock):
        self.camera = camera
        self.sock = sock
        self.send_lock = threading.Lock()
        slow = camera.flag('slow')
        self.delay = int(slow) / 1000 if slow else 0
        rate = camera.flag('rate')
        self.rate = int(rate) * 1024 if rate else 0

    def recv_exact(self, n):
        chunks = []
        while n > 0:
            chunk = self.sock.recv(min(n, 1 << 20))
            if not chunk:
                raise Closed()
            chunks.append(chunk)
            n -= len(chunk)
        return b''.join(chunks)

    def read_packet(self):
        length, kind = struct.unpack('<II', self.recv_exact(8))
        if length < 8 or length > 64 << 20:
            raise Closed()
        return kind, self.recv_exact(length - 8)

    def send(self, kind, payload=b'', length=None):
        if self.delay:
            time.sleep(self.delay)
        with self.send_lock:
            self.sock.sendall(struct.pack('<II', length if length is not None else len(payload) + 8, kind) + payload)

    def send_file_range(self, path, offset, count):
        with open(path, 'rb') as f:
            while count > 0:
                piece = min(count, 64 << 10) if self.rate else count
                sent = os.sendfile(self.sock.fileno(), f.fileno(), offset, piece)
                if sent == 0:
                    raise Closed()
                offset += sent
                count -= sent
                if self.rate:
                    time.sleep(sent / self.rate)


class Connection:
    """One PTP/IP connection number: its command and event channels."""

    def __init__(self, number):
        self.number = number
        self.command = None
        self.event = None
        self.session_open = False
        self.contents_phase = 0

    def drop(self):
        for channel in (self.command, self.event):
            if channel:
                try:
                    channel.sock.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass


class CommandServer:
    def __init__(self, camera, channel, connection):
        self.camera = camera
        self.ch = channel
        self.conn = connection
        self.probe_answered = threading.Event()

    def run(self):
        while True:
            kind, payload = self.ch.read_packet()
            if kind == 14:
                self.probe_answered.set()
                continue
            if kind != 6 or len(payload) < 10:
                self.camera.log(unexpected=kind)
                continue
            phase, op, tid = struct.unpack_from('<IHI', payload)
            params = list(struct.unpack_from('<%dI' % ((len(payload) - 10) // 4), payload, 10))
            data_out = None
            if phase == 2:
                kind, start = self.ch.read_packet()
                if kind != 9:
                    raise Closed()
                _, total = struct.unpack('<IQ', start)
                data_out = b''
                while True:
                    kind, chunk = self.ch.read_packet()
                    data_out += chunk[4:]
                    if kind == 12:
                        break
            self.camera.log(op='0x%04X' % op, tid=tid, params=params,
                            data=data_out.hex() if data_out is not None else None)
            self.operation(op, tid, params, data_out)

    # Answers ---------------------------------------------------------------------------------

    def respond(self, op, tid, code, params=()):
        answer_tid = tid + 1 if self.camera.flag('wrong-tid', op) else tid
        if self.camera.flag('short-response', op):
            self.ch.send(7, u16(code) + u16(0))
            return
        self.ch.send(7, u16(code) + u32(answer_tid) + b''.join(u32(p) for p in params))

    def data_in(self, op, tid, data=None, file_range=None, params=()):
        """Sends a data phase (bytes, or a range of a file) and then the OK response."""
        total = len(data) if data is not None else file_range[2]
        camera_flag = self.camera.flag

        def flag(name, op):
            found = camera_flag(name, op)
            if name == 'drop-mid-data' and isinstance(found, str):
                return True if file_range is not None and file_range[1] >= int(found) else None
            return found
        if flag('event-on-command', op):
            self.ch.send(8, u16(0x4002) + u32(0xFFFFFFFF) + u32(1))
        if flag('huge-packet', op):
            self.ch.send(9, u32(tid) + u64(total), length=0x2000001)
            return
        announced = 0x2000001 if flag('huge-start', op) else total
        self.ch.send(9, u32(tid) + u64(announced))
        if flag('ok-before-end', op):
            self.respond(op, tid, OK, params)
            return
        if data is None and (flag('more-data', op) or flag('short-end', op) or flag('error-mid-data', op)
                             or flag('drop-mid-data', op) or flag('probe-mid-data', op)):
            with open(file_range[0], 'rb') as f:
                f.seek(file_range[1])
                data = f.read(file_range[2])
        if flag('more-data', op):
            data += b'\xEE' * 16
        if flag('short-end', op):
            data = data[:-1]
        if flag('error-mid-data', op) or flag('drop-mid-data', op) or flag('probe-mid-data', op):
            half = len(data) // 2
            self.ch.send(10, u32(tid) + data[:half])
            if flag('drop-mid-data', op):
                self.conn.drop()
                raise Closed()
            if flag('error-mid-data', op):
                self.respond(op, tid, GENERAL_ERROR)
                return
            self.probe_answered.clear()
            self.ch.send(13)
            # The answer comes in on this channel; read it before going on.
            kind, _ = self.ch.read_packet()
            self.camera.log(probe_answer=kind)
            data = data[half:]
        if data is not None:
            self.ch.send(12, u32(tid) + data)
        else:
            path, offset, count = file_range
            with self.ch.send_lock:
                if self.ch.delay:
                    time.sleep(self.ch.delay)
                self.ch.sock.sendall(struct.pack('<III', count + 12, 12, tid))
                self.ch.send_file_range(path, offset, count)
        self.respond(op, tid, OK, params)

    def operation(self, op, tid, params, data_out):
        cam = self.camera
        if cam.flag('silent', op):
            return
        if cam.flag('drop', op):
            self.conn.drop()
            raise Closed()
        refused = cam.flag('refuse', op)
        if refused:
            self.respond(op, tid, int(refused, 16))
            return
        handler = getattr(self, 'op_%04X' % op, None)
        if handler is None:
            self.respond(op, tid, NOT_SUPPORTED)
            return
        handler(op, tid, params, data_out)

    # Standard operations ---------------------------------------------------------------------

    def op_1001(self, op, tid, params, _):
        ops = STANDARD_OPS + VENDOR_OPS
        if self.camera.flag('no-contents'):
            ops = [o for o in ops if o != 0x9210]
        if self.camera.flag('no-version'):
            ops = [o for o in ops if o != 0x9216]
        d = u16(100) + u32(0) + u16(0) + ptp_string('') + u16(0)
        d += u32(len(ops)) + b''.join(u16(o) for o in ops)
        d += u32(1) + u16(0x4002)
        d += u32(len(PROPERTIES)) + b''.join(u16(p) for p in PROPERTIES)
        d += u32(1) + u16(0x3801) + u32(3) + u16(0x3801) + u16(0xB101) + u16(0xB982)
        d += ptp_string('Sony Corporation') + ptp_string('ILCE-EMU') + ptp_string('1.00')
        d += ptp_string(' 00000000EMU0001 ')
        self.data_in(op, tid, d)

    def op_1002(self, op, tid, params, _):
        self.conn.session_open = True
        self.respond(op, tid, OK)

    def op_1003(self, op, tid, params, _):
        self.conn.session_open = False
        self.respond(op, tid, OK)

    def storage_ids(self):
        return [(card.slot << 16) | 1 for card in self.camera.cards]

    def card_of(self, storage):
        for card in self.camera.cards:
            if storage == (card.slot << 16) | 1:
                return card
        return None

    def op_1004(self, op, tid, params, _):
        ids = self.storage_ids()
        self.data_in(op, tid, u32(len(ids)) + b''.join(u32(i) for i in ids))

    def op_1005(self, op, tid, params, _):
        card = self.card_of(params[0]) if params else None
        if card is None:
            self.respond(op, tid, INVALID_STORAGE)
            return
        used = sum(f.size for f in card.files)
        capacity = 64 * 10**9
        d = u16(4) + u16(2) + u16(0) + u64(capacity) + u64(capacity - used) + u32(9999)
        d += ptp_string('Memory Card %d' % card.slot) + ptp_string('SLOT%d' % card.slot)
        self.data_in(op, tid, d)

    def op_1007(self, op, tid, params, _):
        storage = params[0] if params else 0xFFFFFFFF
        parent = params[2] if len(params) > 2 else 0
        handles = []
        if parent in (0, 0xFFFFFFFF):
            for card in self.camera.cards:
                if storage in (0xFFFFFFFF, (card.slot << 16) | 1):
                    handles += [f.handle for f in card.files]
        elif storage != 0xFFFFFFFF and self.card_of(storage) is None:
            self.respond(op, tid, INVALID_STORAGE)
            return
        self.data_in(op, tid, u32(len(handles)) + b''.join(u32(h) for h in handles))

    def object(self, op, tid, params):
        found = self.camera.by_handle.get(params[0] if params else 0)
        if found is None:
            self.respond(op, tid, INVALID_HANDLE)
        return found

    def op_1008(self, op, tid, params, _):
        found = self.object(op, tid, params)
        if not found:
            return
        f, c = found
        stamp = time.strftime('%Y%m%dT%H%M%S', time.gmtime(c.local / 1000))
        d = u32((f.slot << 16) | 1) + u16(f.format) + u16(0) + u32(min(f.size, 0xFFFFFFFF))
        d += u16(0) + u32(0) * 3 + u32(0) + u32(0) + u32(24) + u32(0) + u16(0) + u32(0) + u32(0)
        d += ptp_string(os.path.basename(f.path)) + ptp_string(stamp) + ptp_string(stamp) + ptp_string('')
        self.data_in(op, tid, d)

    def op_1009(self, op, tid, params, _):
        found = self.object(op, tid, params)
        if found:
            self.data_in(op, tid, file_range=(found[0].full, 0, found[0].size))

    def op_101B(self, op, tid, params, _):
        found = self.object(op, tid, params)
        if not found:
            return
        f = found[0]
        offset = params[1] if len(params) > 1 else 0
        count = max(0, min(params[2] if len(params) > 2 else 0xFFFFFFFF, f.size - offset))
        self.data_in(op, tid, file_range=(f.full, offset, count), params=(count,))

    # Vendor operations: the contents session ---------------------------------------------------

    def op_9210(self, op, tid, params, _):
        self.conn.contents_phase = 0
        self.respond(op, tid, OK if params == [1, 1] else INVALID_PARAMETER)

    def op_9201(self, op, tid, params, _):
        phase = params[0] if params else 0
        if phase != self.conn.contents_phase + 1 or params[1:] != [0, 0]:
            self.respond(op, tid, INVALID_PARAMETER)
            return
        self.conn.contents_phase = phase
        self.respond(op, tid, OK)

    def op_9216(self, op, tid, params, _):
        if self.camera.flag('version-empty'):
            self.respond(op, tid, OK)
            return
        version = self.camera.flag('version')
        self.respond(op, tid, OK, [int(version) if version else 310])

    def op_9202(self, op, tid, params, _):
        self.respond(op, tid, OK if params and params[0] == 300 else INVALID_PARAMETER)

    def contents_open(self, op, tid):
        if self.conn.contents_phase != 3:
            self.respond(op, tid, SESSION_NOT_OPEN)
            return False
        return True

    def card_for_slot(self, slot):
        for card in self.camera.cards:
            if card.slot == slot:
                return card
        return None

    def op_923B(self, op, tid, params, _):
        if not self.contents_open(op, tid):
            return
        card = self.card_for_slot(params[0] if params else 0)
        groups = card.date_groups() if card else []
        extra = self.camera.flag('extra-group')
        if extra:
            groups = groups + [int(extra)]
        self.data_in(op, tid, u32(len(groups)) + b''.join(u64(g) for g in groups))

    def op_923C(self, op, tid, params, _):
        if not self.contents_open(op, tid):
            return
        if len(params) != 5 or params[4] != 1:
            self.respond(op, tid, INVALID_PARAMETER)
            return
        cursor = params[0] | (params[1] << 32)
        page_size, slot = params[2], params[3]
        card = self.card_for_slot(slot)
        if card is None:
            self.respond(op, tid, INVALID_STORAGE)
            return
        if self.camera.flag('repeat-page'):
            cursor = 0
        page = [c for c in card.contents if c.local >= cursor][:page_size]
        self.data_in(op, tid, contents_dataset(slot, page))

    def op_923D(self, op, tid, params, _):
        if not self.contents_open(op, tid):
            return
        if len(params) != 5:
            self.respond(op, tid, INVALID_PARAMETER)
            return
        unique = params[0] | (params[1] << 32)
        offset = params[2] | (params[3] << 32)
        found = self.camera.by_unique.get(unique)
        if found is None:
            self.respond(op, tid, INVALID_HANDLE)
            return
        f = found[0]
        count = max(0, min(params[4], f.size - offset))
        self.data_in(op, tid, file_range=(f.full, offset, count))

    def op_923E(self, op, tid, params, _):
        if not self.contents_open(op, tid):
            return
        unique = params[0] | (params[1] << 32) if len(params) > 1 else 0
        found = self.camera.by_unique.get(unique)
        if found is None or len(params) < 3 or params[2] not in (1, 2):
            self.respond(op, tid, INVALID_PARAMETER)
            return
        kind = 'thumbnail' if params[2] == 1 else 'screennail'
        picture = os.path.splitext(found[0].full)[0] + '.JPG'
        if not os.path.isfile(picture) and os.path.splitext(found[0].full)[1].upper() in ('.HIF', '.HEIC'):
            picture = found[0].full
        if self.camera.flag('jpeg-previews') and os.path.isfile(picture):
            with open(picture, 'rb') as jpeg:
                self.data_in(op, tid, jpeg.read())
            return
        self.data_in(op, tid, ('%s of %s' % (kind, found[0].path)).encode())

    def op_9207(self, op, tid, params, data_out):
        value = struct.unpack('<H', data_out)[0] if data_out and len(data_out) == 2 else None
        if params != [0xD308, 1] or value is None:
            self.respond(op, tid, INVALID_PARAMETER)
            return
        if value == 1 and not self.camera.flag('answers-hotspot-end'):
            # The access point goes down with the connection: no answer arrives.
            self.conn.drop()
            raise Closed()
        self.respond(op, tid, OK)


def contents_dataset(slot, contents):
    d = u16(100) + b'\0' * 138 + u32(slot) + u32(len(contents))
    for c in contents:
        kind = 8 if any(f.video for f in c.files) else 1
        d += u32(kind) + u32(c.id) + b'\0' * 20 + u64(c.created) + b'\0' * 8 + u64(c.local) + b'\0' * 20
        block = b'\x01\x02\x03'
        d += u32(len(block)) + block + u32(len(c.files))
        for f in c.files:
            path = f.path.encode() + b'\0'
            d += u16(f.number) + b'\0\0' + u32(len(path)) + path + u32(f.format) + u64(f.size) + b'\0' * 32
            d += u32(1) + b'\0' * 8 + u32(0) + u32(0)
    return d


def serve_connection(camera, sock):
    sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    channel = Channel(camera, sock)
    role = None
    try:
        kind, payload = channel.read_packet()
        if kind == 1:
            role = 'command'
            camera.log(init_command=payload[:16].hex(), name=payload[16:-4].decode('utf-16-le', 'replace'))
            if camera.flag('init-silent'):
                channel.read_packet()
                return
            if camera.flag('init-fail'):
                channel.send(5, u32(0x2019))
                return
            with camera.lock:
                number = camera.next_connection
                camera.next_connection += 1
                conn = Connection(number)
                conn.command = channel
                camera.connections[number] = conn
            if camera.flag('short-ack'):
                channel.send(2, u32(number))
                return
            guid = bytes(range(16))
            channel.send(2, u32(number) + guid + 'Emulated camera\0'.encode('utf-16-le') + u32(0x10000))
            CommandServer(camera, channel, conn).run()
        elif kind == 3:
            role = 'event'
            number = struct.unpack('<I', payload[:4])[0] if len(payload) >= 4 else 0
            conn = camera.connections.get(number)
            if conn is None or camera.flag('event-fail'):
                channel.send(5, u32(0x2019))
                return
            conn.event = channel
            channel.send(4)
            serve_events(camera, channel)
    except (Closed, OSError, struct.error):
        pass
    finally:
        if role:
            camera.log(ended=role)
        try:
            sock.close()
        except OSError:
            pass


def serve_events(camera, channel):
    drop = camera.flag('drop-event')
    probe = camera.flag('probe-event')
    if drop:
        time.sleep(int(drop) / 1000)
        channel.sock.shutdown(socket.SHUT_RDWR)
        return
    if probe:
        interval = int(probe) / 1000
        channel.sock.settimeout(interval)
        while True:
            channel.send(13)
            try:
                kind, _ = channel.read_packet()
                camera.log(event_answer=kind)
            except socket.timeout:
                continue
            time.sleep(interval)
    while True:
        channel.read_packet()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--card', action='append', required=True, help='folder served as the next card slot')
    parser.add_argument('--port', type=int, default=15740)
    parser.add_argument('--host', default='127.0.0.1', help='the address to listen on')
    parser.add_argument('--log', help='append one JSON line per request to this file')
    parser.add_argument('--local-offset', type=int, default=3_600_000,
                        help='camera clock minus UTC, in milliseconds')
    parser.add_argument('--misbehave', action='append', default=[])
    args = parser.parse_args()
    camera = Camera(args)
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind((args.host, args.port))
    server.listen(8)
    print('PORT %d' % server.getsockname()[1], flush=True)
    while True:
        sock, _ = server.accept()
        threading.Thread(target=serve_connection, args=(camera, sock), daemon=True).start()


if __name__ == '__main__':
    main()
