#include "GLibBuses.h"

// Apart from Qt: GLib's headers use a name that Qt defines as a macro.
#include <gio/gio.h>

#include <initializer_list>

namespace road {

void outliveTheBuses()
{
    for (const GBusType type : {G_BUS_TYPE_SESSION, G_BUS_TYPE_SYSTEM}) {
        if (GDBusConnection* bus = g_bus_get_sync(type, nullptr, nullptr)) {
            g_dbus_connection_set_exit_on_close(bus, FALSE);
            g_object_unref(bus);
        }
    }
}

} // namespace road
