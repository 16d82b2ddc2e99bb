#!/usr/bin/env python3
"""A StatusNotifierWatcher of our own, for the tray tests: a tray host's registry on the session bus.

Owns org.kde.StatusNotifierWatcher at /StatusNotifierWatcher with the interface's methods, signals
and properties (IsStatusNotifierHostRegistered true, ProtocolVersion 0, RegisteredStatusNotifierItems),
declared in its Introspect XML as Qt reads them. Beside the watcher, on the same object, the
interface app.brimstow.TrayProbe lets a test act as the host would:
  Items() -> as        the registered items ("<service><path>")
  Menu() -> s          the first item's menu, read through com.canonical.dbusmenu after AboutToShow:
                       a JSON list of {"id", "type", "label", "enabled", "toggle", "state", "shortcut"}
  Click(s label)       sends the "clicked" event to the first item's menu entry with that label
  Activate()           a left click on the first item (org.kde.StatusNotifierItem.Activate)
Prints "ready" once it owns its name, "registered SERVICE" for every item and "unregistered
SERVICE" for every item whose program left the bus.
"""

import json
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

WATCHER = 'org.kde.StatusNotifierWatcher'
PROBE = 'app.brimstow.TrayProbe'
PROPERTIES = 'org.freedesktop.DBus.Properties'
ITEM = 'org.kde.StatusNotifierItem'
MENU = 'com.canonical.dbusmenu'

INTROSPECTION = """<!DOCTYPE node PUBLIC "-//freedesktop//DTD D-BUS Object Introspection 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd">
<node>
  <interface name="org.freedesktop.DBus.Introspectable">
    <method name="Introspect"><arg name="xml" type="s" direction="out"/></method>
  </interface>
  <interface name="org.freedesktop.DBus.Properties">
    <method name="Get">
      <arg name="interface" type="s" direction="in"/><arg name="name" type="s" direction="in"/>
      <arg name="value" type="v" direction="out"/>
    </method>
    <method name="GetAll">
      <arg name="interface" type="s" direction="in"/><arg name="values" type="a{sv}" direction="out"/>
    </method>
  </interface>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
  </interface>
  <interface name="app.brimstow.TrayProbe">
    <method name="Items"><arg type="as" direction="out"/></method>
    <method name="Menu"><arg type="s" direction="out"/></method>
    <method name="Click"><arg name="label" type="s" direction="in"/></method>
    <method name="Activate"/>
  </interface>
</node>
"""


def plain(value):
    """A dbus-python value as plain Python."""
    if isinstance(value, (dbus.Boolean,)):
        return bool(value)
    if isinstance(value, (dbus.Int32, dbus.UInt32, dbus.Int64, dbus.UInt64, dbus.Int16, dbus.UInt16, dbus.Byte)):
        return int(value)
    if isinstance(value, dbus.String):
        return str(value)
    if isinstance(value, (dbus.Array, list, dbus.Struct, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, dbus.Dictionary):
        return {str(k): plain(v) for k, v in value.items()}
    return value


class Watcher(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, '/StatusNotifierWatcher')
        self.bus = bus
        self.items = []
        # As a desktop's watcher does, an item goes when the program that registered it leaves
        # the bus.
        bus.add_signal_receiver(self.owner_changed, 'NameOwnerChanged', 'org.freedesktop.DBus',
                                'org.freedesktop.DBus', '/org/freedesktop/DBus')

    def owner_changed(self, name, old, new):
        if new:
            return
        for entry in [e for e in self.items if e.partition('/')[0] in (name, old)]:
            self.items.remove(entry)
            print('unregistered ' + entry, flush=True)
            self.StatusNotifierItemUnregistered(entry)

    @dbus.service.method('org.freedesktop.DBus.Introspectable', in_signature='', out_signature='s')
    def Introspect(self):
        return INTROSPECTION

    def properties(self):
        return {
            'RegisteredStatusNotifierItems': dbus.Array(self.items, signature='s'),
            'IsStatusNotifierHostRegistered': dbus.Boolean(True),
            'ProtocolVersion': dbus.Int32(0),
        }

    @dbus.service.method(PROPERTIES, in_signature='ss', out_signature='v')
    def Get(self, interface, name):
        return self.properties()[name]

    @dbus.service.method(PROPERTIES, in_signature='s', out_signature='a{sv}')
    def GetAll(self, interface):
        return self.properties() if interface == WATCHER else {}

    @dbus.service.method(WATCHER, in_signature='s', out_signature='', sender_keyword='sender')
    def RegisterStatusNotifierItem(self, service, sender=None):
        # The item names its bus name or its path; a path is taken on the sender's connection.
        if service.startswith('/'):
            entry = sender + service
        else:
            entry = service + '/StatusNotifierItem'
        if entry not in self.items:
            self.items.append(entry)
        print('registered ' + entry, flush=True)
        self.StatusNotifierItemRegistered(entry)

    @dbus.service.method(WATCHER, in_signature='s', out_signature='')
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature='s')
    def StatusNotifierItemRegistered(self, service):
        pass

    @dbus.service.signal(WATCHER, signature='s')
    def StatusNotifierItemUnregistered(self, service):
        pass

    @dbus.service.signal(WATCHER, signature='')
    def StatusNotifierHostRegistered(self):
        pass

    def first_item(self):
        if not self.items:
            raise dbus.exceptions.DBusException('No item is registered.', name=PROBE + '.NoItem')
        service, _, path = self.items[0].partition('/')
        return self.bus.get_object(service, '/' + path)

    def menu(self):
        item = self.first_item()
        path = item.Get(ITEM, 'Menu', dbus_interface=PROPERTIES)
        return self.bus.get_object(item.bus_name, path)

    def entries(self):
        menu = self.menu()
        menu.AboutToShow(dbus.Int32(0), dbus_interface=MENU)
        _, layout = menu.GetLayout(dbus.Int32(0), dbus.Int32(-1), dbus.Array([], signature='s'),
                                   dbus_interface=MENU)
        entries = []
        for child in layout[2]:
            identifier, props, _ = plain(child)
            entries.append({
                'id': identifier,
                'type': props.get('type', 'standard'),
                'label': props.get('label', ''),
                'enabled': props.get('enabled', True),
                'toggle': props.get('toggle-type', ''),
                'state': props.get('toggle-state', -1),
                'shortcut': props.get('shortcut', []),
            })
        return entries

    @dbus.service.method(PROBE, in_signature='', out_signature='as')
    def Items(self):
        return dbus.Array(self.items, signature='s')

    @dbus.service.method(PROBE, in_signature='', out_signature='s')
    def Menu(self):
        return json.dumps(self.entries())

    @dbus.service.method(PROBE, in_signature='s', out_signature='')
    def Click(self, label):
        for entry in self.entries():
            if entry['label'] == label:
                self.menu().Event(dbus.Int32(entry['id']), 'clicked', dbus.Int32(0, variant_level=1),
                                  dbus.UInt32(0), dbus_interface=MENU)
                return
        raise dbus.exceptions.DBusException('No entry "%s" in the menu.' % label, name=PROBE + '.NoEntry')

    @dbus.service.method(PROBE, in_signature='', out_signature='')
    def Activate(self):
        self.first_item().Activate(dbus.Int32(0), dbus.Int32(0), dbus_interface=ITEM)


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    watcher = Watcher(bus)
    name = dbus.service.BusName(WATCHER, bus, do_not_queue=True)
    print('ready', flush=True)
    GLib.MainLoop().run()
    del name, watcher


if __name__ == '__main__':
    sys.exit(main())
