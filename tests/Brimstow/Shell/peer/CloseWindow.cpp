// Asks a window to close as a window manager's close button does: the ICCCM WM_DELETE_WINDOW
// message to the window, on the display $DISPLAY names.
//   CloseWindow WINDOW-ID   (as xwininfo writes it, 0x…)
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : XCB_NONE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: CloseWindow WINDOW-ID\n");
        return 2;
    }
    char* end = nullptr;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    if (!end || *end != '\0' || window == 0) {
        std::fprintf(stderr, "CloseWindow: %s is no window id\n", argv[1]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "CloseWindow: cannot reach the display\n");
        return 1;
    }
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window);
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Waits for the server to have carried out the send (an error, such as a window that is gone,
    // comes back here) before it hangs up: an X server that finds the connection closed when it
    // comes to read it drops the requests still unread, and under load the message would be lost.
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection,
                          xcb_send_event_checked(connection, 0, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT,
                                                 reinterpret_cast<const char*>(&message))),
        &std::free);
    const bool failed = error || xcb_connection_has_error(connection);
    if (error)
        std::fprintf(stderr, "CloseWindow: the X server refused the message (error %d)\n", int(error->error_code));
    xcb_disconnect(connection);
    return failed ? 1 : 0;
}
