#include "windowsystem.h"

#include <QGuiApplication>
#include <QList>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

namespace {
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, false, qstrlen(name), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// On X11: adds "skip task bar" and "skip pager" to the window's _NET_WM_STATE. A window manager reads the
// state when the window is mapped, and Qt keeps what it finds there when it adds its own states at the
// showing. Nothing to do on other window systems: a Wayland compositor lists a window that has a parent under
// its parent.
void keepOffTaskBars(QWindow *window)
{
    // Only the X11 desktop itself: the offscreen platform answers to the X11 interface too, without a connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb") || !x11->connection() || window->isVisible())
        return;
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipped[] = {internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                  internAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE)
        return;

    QList<xcb_atom_t> atoms;
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, false, id, state, XCB_ATOM_ATOM, 0, 1024);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->type == XCB_ATOM_ATOM && reply->format == 32) {
            const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            atoms = QList<xcb_atom_t>(values, values + xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t)));
        }
        free(reply);
    }
    for (const xcb_atom_t atom : skipped)
        if (atom != XCB_ATOM_NONE && !atoms.contains(atom))
            atoms.append(atom);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, uint32_t(atoms.size()),
                        atoms.constData());
    xcb_flush(connection);
}
} // namespace

void tieToOpener(QWidget *window, QWidget *opener)
{
    window->winId(); // the native window, made now if it is not yet
    QWindow *handle = window->windowHandle();
    if (!handle)
        return;
    if (opener) {
        QWidget *openerWindow = opener->window();
        openerWindow->winId();
        handle->setTransientParent(openerWindow->windowHandle());
    }
    keepOffTaskBars(handle);
}
