#!/usr/bin/python3
"""A camera's Bluetooth LE side for tests, on python3-dbusmock's BlueZ template.

It owns org.bluez on the system bus that DBUS_SYSTEM_BUS_ADDRESS names (a private bus of the
test), with one adapter hci0 and the camera as one device, and plays the camera: it advertises
its manufacturer data, offers the camera's four vendor services and their characteristics, and
answers reads, writes and subscriptions as the camera does (pairing confirmation, access-point
start, settings receipts). Run it with /usr/bin/python3.

    ble_camera.py [--address AA:BB:CC:DD:EE:FF] [--name ILCE-7M4] [--paired] [--misbehave NAME[:CODE]]...

It prints "READY <device path>" once it owns the name, then one line per thing the client did:
"connect", "disconnect", "pair", "cancel pairing", "discovery start", "discovery stop",
"discovery filter KEY=VALUE...", "register agent PATH CAPABILITY", "agent METHOD DEVICE ok|ERROR",
"read CODE", "write CODE HEX", "notify CODE". While pairing, BlueZ's part is played too: the
registered agent is asked to confirm for the camera and to authorize a service for another device.
As BlueZ does, a Connect while another is pending is refused as in progress, and a Disconnect calls a
pending Connect off.
Commands, one per line on standard input:
    advertise HEX            manufacturer data (company identifier first), repeated as an advertisement
    advertise-data HEX       the same without a new signal strength: only the data is updated
    end-discovery            the adapter ends the discovery by itself
    value CODE HEX           the value a read of CODE gives from now on
    notify CODE HEX          a notification of CODE
    power on|off             switch the adapter on or off
    drop                     end the link, as a camera switched off or out of range does
Misbehaviours:
    silent-read:CODE         never answer a read of CODE
    silent-write:CODE        never answer a write to CODE
    drop-on-write:CODE       drop the link when CODE is written, without answering
    drop-after:CODE:HEX      answer the first write of HEX to CODE, then drop the link instead of reacting
    fail-read:CODE           answer a read of CODE with an error
    notify-during-read:CODE  notify CODE with another value before answering a read of it
    late-echo:CODE           update the value of CODE after a read of it only 2 s after the answer
    no-confirm               never confirm a pairing request
    refuse-bond              refuse bonding
    silent-bond              never answer a bonding request
    silent-scan              report no network for a scan request
    forget-pairing           refuse connections as a camera that removed the bond does, BlueZ
                             forgetting its own bond too (the key-missing reason, Paired false)
    lost-key                 the same while BlueZ keeps its bond (the key-missing reason, Paired true)
    auth-failed              refuse connections with BlueZ's authentication failure (Paired stays)
    forget-pairing-abort     refuse connections with the connection-abort reason, BlueZ forgetting
                             its bond (Paired false)
    slow-connect             answer each Connect only after 2 s
    hotspot-blocked          answer the access-point start with a blocked status
    hotspot-ending           report a previous access point still ending first
    refuse-wifi              refuse to switch Wi-Fi on
"""

import argparse
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

import dbusmock
from dbusmock import mockobject

ADAPTER = 'hci0'
DEVICE = 'org.bluez.Device1'
SERVICE = 'org.bluez.GattService1'
CHARACTERISTIC = 'org.bluez.GattCharacteristic1'
DESCRIPTOR = 'org.bluez.GattDescriptor1'
PROPERTIES = 'org.freedesktop.DBus.Properties'
CCCD = '00002902-0000-1000-8000-00805f9b34fb'

SERVICES = {
    'CC': ('8000cc00-cc00-ffff-ffff-ffffffffffff',
           ['CC02', 'CC06', 'CC07', 'CC08', 'CC09', 'CC0A', 'CC0B', 'CC10', 'CC17',
            'CC71', 'CC72', 'CC73', 'CC74', 'CC75', 'CC76', 'CC77', 'CCA8', 'CCA9']),
    'EE': ('8000ee00-ee00-ffff-ffff-ffffffffffff', ['EE01', 'EE03']),
    'BB': ('8000bb00-bb00-ffff-ffff-ffffffffffff', ['BB01', 'BB03', 'BB04', 'BB08', 'BB21', 'BB23']),
    'DD': ('8000dd00-dd00-ffff-ffff-ffffffffffff', ['DD01', 'DD21', 'DD30', 'DD31', 'DD32', 'DD33']),
}
NOTIFYING = {'CC09', 'CC10', 'CC71', 'CCA9', 'EE03', 'BB04', 'BB08', 'DD01'}

# The networks the camera finds when asked to scan: (name bytes, tail). The same name twice (two
# bands), a record cut short and a name that is not UTF-8 among them.
SCANNED = [
    (b'home', bytes.fromhex('010302')),
    (b'home', bytes.fromhex('020402')),
    ('Cafe\u0301'.encode(), bytes.fromhex('010100')),
    ('Caf\u00e9'.encode(), bytes.fromhex('010400')),
    (b'\xc3\x28', bytes.fromhex('010100')),
    (b'guest', b''),
]
JOIN_NETWORK = 'home'
JOIN_PASSWORD = 'wifi-secret'


def scanned_record(name, tail):
    return bytes(8) + bytes([len(name)]) + name + tail


def unframed(value):
    return value[4:]


def uuid_of(code):
    return f'0000{code.lower()}-0000-1000-8000-00805f9b34fb'


def credential(text):
    body = b'\x00\x00' + text.encode('ascii') + b'\x00\x00'
    return bytes([len(body)]) + body


def text_record(*texts):
    body = b''.join(bytes([len(t)]) + t.encode() for t in texts)
    return bytes([0x10, 0, 0, 0]) + body


def say(line):
    print(line, flush=True)


class Camera:
    """The camera's side of the exchanges."""

    def __init__(self, bus, args):
        self.bus = bus
        self.misbehaviour = set(args.misbehave)
        self.device_path = f'/org/bluez/{ADAPTER}/dev_' + args.address.replace(':', '_').upper()
        self.characteristics = {}   # code -> path
        self.values = {
            'CC0B': b'ILCE-7M4',
            'CC0A': b'2.01',
            'CC10': bytes.fromhex('000000000000000000000000004b0000000002'),
            'CC17': text_record('camuser', 'campass', 'SHA256:fingerprint'),
            'CC09': bytes.fromhex('0400010000'),
            'CC06': credential('DIRECT-cam'),
            'CC07': credential('hotspot-secret'),
            'BB23': bytes.fromhex('0d000101010000001301000000'),
        }
        self.notifying = set()
        self.pending = []   # answers held back by a silent camera
        self.wifi_on = False
        self.connected = False
        self.connecting = None   # the (ok, err) of a pending Connect
        self.paired = args.paired
        root = mockobject.objects['/']
        root.AddAdapter(ADAPTER, 'test-host')
        root.AddDevice(ADAPTER, args.address, args.name)
        self.device = mockobject.objects[self.device_path]
        self.device.paired = self.paired
        # A device BlueZ remembers has no signal strength until it is heard in a discovery.
        del self.device.props[DEVICE]['RSSI']
        self.set_device({'Paired': dbus.Boolean(self.paired)})
        self.override(self.device, DEVICE, 'Connect', '', '', self.connect)
        self.override(self.device, DEVICE, 'Disconnect', '', '', self.disconnect)
        self.override(self.device, DEVICE, 'Pair', '', '', self.pair)
        self.override(self.device, DEVICE, 'CancelPairing', '', '', self.cancel_pairing)
        adapter = mockobject.objects[f'/org/bluez/{ADAPTER}']
        self.override(adapter, 'org.bluez.Adapter1', 'StartDiscovery', '', '', self.start_discovery)
        self.override(adapter, 'org.bluez.Adapter1', 'StopDiscovery', '', '', self.stop_discovery)
        self.override(adapter, 'org.bluez.Adapter1', 'SetDiscoveryFilter', 'a{sv}', '', self.discovery_filter)
        self.agent = None   # (bus name, object path) of the agent the client registered
        self.register_agent_on(mockobject.objects['/org/bluez'])
        self.adapter = adapter
        self.add_gatt(root)

    # --- D-Bus plumbing -------------------------------------------------------------------

    @staticmethod
    def override(obj, interface, name, in_sig, out_sig, handler):
        """Puts an asynchronous implementation of our own in place of the mock's method."""
        # dbus-python reads the parameter names, so each arity gets a function of its own.
        count = len(list(dbus.Signature(in_sig)))
        if count == 0:
            def method(self, ok, err):
                handler(obj, ok, err)
        elif count == 1:
            def method(self, first, ok, err):
                handler(obj, ok, err, first)
        else:
            def method(self, first, second, ok, err):
                handler(obj, ok, err, first, second)
        method.__name__ = name
        wrapped = dbus.service.method(interface, in_signature=in_sig, out_signature=out_sig,
                                      async_callbacks=('ok', 'err'))(method)
        obj.methods.setdefault(interface, {})[name] = (in_sig, out_sig, None, wrapped)

    def register_agent_on(self, manager):
        """RegisterAgent, keeping who registered it so that pairing can call the agent."""
        camera = self

        def RegisterAgent(self, agent_path, capability, sender=None):
            say(f'register agent {agent_path} {capability}')
            camera.agent = (sender, str(agent_path))

        wrapped = dbus.service.method('org.bluez.AgentManager1', in_signature='os', out_signature='',
                                      sender_keyword='sender')(RegisterAgent)
        manager.methods.setdefault('org.bluez.AgentManager1', {})['RegisterAgent'] = ('os', '', None, wrapped)

    def set_props(self, obj, interface, changes):
        for key, value in changes.items():
            obj.props[interface][key] = value
        obj.EmitSignal(PROPERTIES, 'PropertiesChanged', 'sa{sv}as', [interface, changes, []])

    def set_device(self, changes):
        self.set_props(self.device, DEVICE, changes)

    def add_gatt(self, root):
        handle = 1
        for key, (uuid, codes) in SERVICES.items():
            service = f'{self.device_path}/service{handle:04x}'
            handle += 1
            root.AddObject(service, SERVICE, {'UUID': uuid, 'Device': dbus.ObjectPath(self.device_path),
                                              'Primary': True, 'Includes': dbus.Array([], signature='o')}, [])
            for code in codes:
                path = f'{service}/char{handle:04x}'
                handle += 1
                flags = ['read', 'write']
                if code in NOTIFYING:
                    flags.append('notify')
                root.AddObject(path, CHARACTERISTIC, {
                    'UUID': uuid_of(code), 'Service': dbus.ObjectPath(service),
                    'Value': dbus.Array([], signature='y'), 'Notifying': False,
                    'Flags': dbus.Array(flags, signature='s')}, [])
                chrc = mockobject.objects[path]
                self.override(chrc, CHARACTERISTIC, 'ReadValue', 'a{sv}', 'ay',
                              lambda o, ok, err, options, c=code: self.read(c, o, ok, err))
                self.override(chrc, CHARACTERISTIC, 'WriteValue', 'aya{sv}', '',
                              lambda o, ok, err, value, options, c=code: self.write(c, bytes(value), ok, err))
                self.override(chrc, CHARACTERISTIC, 'StartNotify', '', '',
                              lambda o, ok, err, c=code: self.start_notify(c, o, ok))
                self.override(chrc, CHARACTERISTIC, 'StopNotify', '', '',
                              lambda o, ok, err, c=code: self.stop_notify(c, o, ok))
                self.characteristics[code] = path
                if code in NOTIFYING:
                    descriptor = f'{path}/desc{handle:04x}'
                    handle += 1
                    root.AddObject(descriptor, DESCRIPTOR, {
                        'UUID': CCCD, 'Characteristic': dbus.ObjectPath(path),
                        'Value': dbus.Array([0, 0], signature='y'),
                        'Flags': dbus.Array(['read', 'write'], signature='s')},
                        [('ReadValue', 'a{sv}', 'ay', 'ret = dbus.Array([0, 0], signature="y")'),
                         ('WriteValue', 'aya{sv}', '', '')])

    def chrc(self, code):
        return mockobject.objects[self.characteristics[code]]

    # --- the link ---------------------------------------------------------------------------

    def connect(self, obj, ok, err):
        say('connect')
        if self.connecting is not None:
            err(dbus.exceptions.DBusException('In Progress', name='org.bluez.Error.InProgress'))
            return
        if 'forget-pairing' in self.misbehaviour or 'forget-pairing-abort' in self.misbehaviour:
            self.paired = False
            self.device.paired = False
            self.set_device({'Paired': dbus.Boolean(False)})
        if 'forget-pairing' in self.misbehaviour or 'lost-key' in self.misbehaviour:
            err(dbus.exceptions.DBusException('le-connection-key-missing', name='org.bluez.Error.Failed'))
            return
        if 'forget-pairing-abort' in self.misbehaviour:
            err(dbus.exceptions.DBusException('le-connection-abort-by-remote', name='org.bluez.Error.Failed'))
            return
        if 'auth-failed' in self.misbehaviour:
            err(dbus.exceptions.DBusException('Authentication Failed', name='org.bluez.Error.AuthenticationFailed'))
            return
        self.connecting = (ok, err)
        if 'slow-connect' in self.misbehaviour:
            GLib.timeout_add(2000, self.reached)
            return
        self.reached()

    def reached(self):
        """The camera answered: connected, and BlueZ resolves its services."""
        if self.connecting is None:
            return False
        self.connected = True
        self.device.connected = True
        self.set_device({'Connected': dbus.Boolean(True)})
        GLib.timeout_add(300, self.resolve)
        return False

    def resolve(self):
        # BlueZ answers an LE Connect once the device's services are resolved.
        if self.connecting is None:
            return False
        ok, err = self.connecting
        self.connecting = None
        if self.connected:
            self.set_device({'ServicesResolved': dbus.Boolean(True)})
            ok()
        else:
            err(dbus.exceptions.DBusException('le-connection-abort-by-remote', name='org.bluez.Error.Failed'))
        return False

    def disconnect(self, obj, ok, err):
        say('disconnect')
        ok()
        if self.connecting is not None and not self.connected:
            # Called off before the camera answered.
            self.connecting[1](dbus.exceptions.DBusException('le-connection-abort-by-local',
                                                             name='org.bluez.Error.Failed'))
            self.connecting = None
        self.drop()

    def drop(self):
        if not self.connected:
            return
        self.connected = False
        self.device.connected = False
        self.notifying.clear()
        self.set_device({'ServicesResolved': dbus.Boolean(False), 'Connected': dbus.Boolean(False)})

    def pair(self, obj, ok, err):
        say('pair')
        if 'refuse-bond' in self.misbehaviour:
            err(dbus.exceptions.DBusException('Authentication Rejected', name='org.bluez.Error.AuthenticationRejected'))
            return
        if 'silent-bond' in self.misbehaviour:
            self.pending.append(ok)
            return
        if self.agent is None:
            self.bonded(ok)
            return
        # BlueZ asks the agent to confirm for the device being paired, and a stranger's request
        # comes in meanwhile; the bond holds when the camera's confirmation was accepted.
        agent = dbus.Interface(self.bus.get_object(self.agent[0], self.agent[1], introspect=False), 'org.bluez.Agent1')
        stranger = dbus.ObjectPath(f'/org/bluez/{ADAPTER}/dev_00_00_00_00_00_01')
        agent.AuthorizeService(stranger, '0000110b-0000-1000-8000-00805f9b34fb',
                               reply_handler=lambda: say(f'agent AuthorizeService {stranger} ok'),
                               error_handler=lambda e: say(f'agent AuthorizeService {stranger} {e.get_dbus_name()}'))

        def confirmed():
            say(f'agent RequestConfirmation {self.device_path} ok')
            self.bonded(ok)

        def refused(error):
            say(f'agent RequestConfirmation {self.device_path} {error.get_dbus_name()}')
            err(dbus.exceptions.DBusException('Authentication Rejected', name='org.bluez.Error.AuthenticationRejected'))

        agent.RequestConfirmation(dbus.ObjectPath(self.device_path), dbus.UInt32(123456),
                                  reply_handler=confirmed, error_handler=refused)

    def bonded(self, ok):
        self.paired = True
        self.device.paired = True
        ok()
        self.set_device({'Paired': dbus.Boolean(True), 'Bonded': dbus.Boolean(True)})

    def cancel_pairing(self, obj, ok, err):
        say('cancel pairing')
        ok()

    def discovery_filter(self, obj, ok, err, options):
        say('discovery filter ' + ' '.join(f'{key}={options[key]}' for key in sorted(options)))
        ok()

    def start_discovery(self, obj, ok, err):
        say('discovery start')
        ok()
        self.set_props(self.adapter, 'org.bluez.Adapter1', {'Discovering': dbus.Boolean(True)})

    def stop_discovery(self, obj, ok, err):
        say('discovery stop')
        ok()
        self.set_props(self.adapter, 'org.bluez.Adapter1', {'Discovering': dbus.Boolean(False)})

    # --- characteristics --------------------------------------------------------------------

    def read(self, code, obj, ok, err):
        say(f'read {code}')
        if f'silent-read:{code}' in self.misbehaviour:
            self.pending.append(ok)
            return
        if f'notify-during-read:{code}' in self.misbehaviour:
            self.notify(code, bytes.fromhex('00000000000000000000000000630000000001'))
            GLib.timeout_add(200, self.answer_read, code, obj, ok)
            return
        if f'fail-read:{code}' in self.misbehaviour:
            err(dbus.exceptions.DBusException('Read not permitted', name='org.bluez.Error.NotPermitted'))
            return
        # BlueZ updates the characteristic's value after a read: the echo a client sees as a change.
        self.answer_read(code, obj, ok)

    def answer_read(self, code, obj, ok):
        value = dbus.Array(self.values.get(code, b''), signature='y')
        ok(value)
        if f'late-echo:{code}' in self.misbehaviour:
            GLib.timeout_add(2000, self.set_props, obj, CHARACTERISTIC, {'Value': value})
        else:
            self.set_props(obj, CHARACTERISTIC, {'Value': value})
        return False

    def write(self, code, value, ok, err):
        say(f'write {code} {value.hex()}')
        if f'silent-write:{code}' in self.misbehaviour:
            self.pending.append(ok)
            return
        if f'drop-on-write:{code}' in self.misbehaviour:
            self.pending.append(ok)
            self.drop()
            return
        if code == 'BB01' and len(value) > 8 and value[8] == 0x13:
            # The query's reply is there by the time the client reads it.
            reply = bytearray(bytes.fromhex('0d000101010000001301000000'))
            reply.append(1 if self.wifi_on else 0)
            self.values['BB23'] = bytes(reply)
        ok()
        if f'drop-after:{code}:{value.hex()}' in self.misbehaviour:
            self.misbehaviour.discard(f'drop-after:{code}:{value.hex()}')
            GLib.timeout_add(50, self.drop)
            return
        GLib.timeout_add(50, self.react, code, value)

    def react(self, code, value):
        """What the camera does after a write."""
        if code in ('CC73', 'CC74'):
            self.values[code] = value
        if code == 'CCA8' and value == bytes.fromhex('03000000') and 'silent-scan' not in self.misbehaviour:
            for name, tail in SCANNED:
                self.notify('CCA9', scanned_record(name, tail))
            self.notify('CCA9', bytes(9))
            self.notify('CCA9', bytes(8) + bytes([5]) + b'abc')
        if code == 'CC72' and value == bytes.fromhex('03000001') and 'silent-join' not in self.misbehaviour:
            name = unframed(self.values.get('CC73', b'')).decode(errors='replace')
            password = unframed(self.values.get('CC74', b'')).decode(errors='replace')
            result = 2 if name != JOIN_NETWORK else (0 if password == JOIN_PASSWORD else 3)
            self.notify('CC71', bytes([0, 0, 0, result]))
        if code == 'EE01' and value == bytes.fromhex('06080100000000') and 'no-confirm' not in self.misbehaviour:
            self.notify('EE03', bytes.fromhex('0701'))
        elif code == 'CC08' and value == b'\x01':
            if 'hotspot-blocked' in self.misbehaviour:
                self.status(1, 2)
            else:
                self.status(1, 0)
                GLib.timeout_add(100, self.status, 2, 0)
        elif code == 'BB03' and len(value) > 8 and value[8] == 0x15:
            refused = 'refuse-wifi' in self.misbehaviour
            self.wifi_on = not refused
            receipt = bytes.fromhex('1140010101000000150100000001') + (b'\x00\x00\x00\x01' if refused else b'\x00\x00\x00\x00')
            self.notify('BB04', bytes.fromhex('0c400201010000000101000000'))
            self.notify('BB04', receipt)
        return False

    def status(self, state, error):
        record = bytes([4, 0, 1, state, error])
        self.values['CC09'] = record
        self.notify('CC09', record)
        return False

    def start_notify(self, code, obj, ok):
        say(f'notify {code}')
        self.notifying.add(code)
        ok()
        self.set_props(obj, CHARACTERISTIC, {'Notifying': dbus.Boolean(True)})
        if code == 'CC09' and 'hotspot-ending' in self.misbehaviour:
            self.values['CC09'] = bytes.fromhex('0400010300')
            GLib.timeout_add(300, self.status, 0, 0)

    def stop_notify(self, code, obj, ok):
        self.notifying.discard(code)
        ok()
        self.set_props(obj, CHARACTERISTIC, {'Notifying': dbus.Boolean(False)})

    def notify(self, code, value):
        if code in self.notifying:
            self.set_props(self.chrc(code), CHARACTERISTIC, {'Value': dbus.Array(value, signature='y')})

    # --- the test's commands ----------------------------------------------------------------

    def advertise(self, data, with_rssi=True):
        company = data[0] | (data[1] << 8)
        changes = {'ManufacturerData': dbus.Dictionary(
            {dbus.UInt16(company): dbus.Array(data[2:], signature='y', variant_level=1)}, signature='qv')}
        if with_rssi:
            changes['RSSI'] = dbus.Int16(-60)
        self.set_device(changes)

    def command(self, line):
        words = line.split()
        if not words:
            return
        if words[0] == 'advertise':
            self.advertise(bytes.fromhex(words[1]))
        elif words[0] == 'advertise-data':
            self.advertise(bytes.fromhex(words[1]), with_rssi=False)
        elif words[0] == 'end-discovery':
            self.set_props(self.adapter, 'org.bluez.Adapter1', {'Discovering': dbus.Boolean(False)})
        elif words[0] == 'value':
            self.values[words[1]] = bytes.fromhex(words[2] if len(words) > 2 else '')
        elif words[0] == 'notify':
            self.notify(words[1], bytes.fromhex(words[2] if len(words) > 2 else ''))
        elif words[0] == 'power':
            self.set_props(self.adapter, 'org.bluez.Adapter1', {'Powered': dbus.Boolean(words[1] == 'on')})
        elif words[0] == 'drop':
            self.drop()
        say(f'did {words[0]}')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--address', default='11:22:33:44:55:66')
    parser.add_argument('--name', default='ILCE-7M4')
    parser.add_argument('--paired', action='store_true')
    parser.add_argument('--misbehave', action='append', default=[])
    args = parser.parse_args()

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SystemBus()
    name = dbus.service.BusName('org.bluez', bus, allow_replacement=True, replace_existing=True,
                                do_not_queue=True)
    root = mockobject.DBusMockObject(name, '/', dbusmock.OBJECT_MANAGER_IFACE, {}, '/dev/null', True)
    mockobject.objects['/'] = root
    root.AddTemplate('bluez5', {})
    camera = Camera(bus, args)
    loop = GLib.MainLoop()

    def on_input(source, condition):
        line = sys.stdin.readline()
        if not line:
            loop.quit()
            return False
        camera.command(line.strip())
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, on_input)
    say(f'READY {camera.device_path}')
    loop.run()


if __name__ == '__main__':
    main()
