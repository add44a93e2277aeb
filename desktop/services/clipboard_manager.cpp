// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/services/clipboard_manager.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "desktop/services/x11.h"

namespace tessly {
namespace {

// How long a manager may take to start on the hand-over: its first request for the clipboard.
// Long enough for a manager that is there (a round trip), short enough that the program still ends
// at once to the user when the one holding CLIPBOARD_MANAGER never answers.
constexpr int kFirstRequestMs = 250;
// Once it takes data, how long it may pause between two signs of progress (a request, a part of an
// incremental transfer taken): time to read a part of 16 MiB on a busy machine.
constexpr int kPauseMs = 1000;
// The whole hand-over at most, however a manager paces it.
constexpr int kHandOverMs = 5000;

bool hasOwner(xcb_connection_t* connection, xcb_atom_t selection) {
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

// Waits for the manager's answer to the hand-over while the event loop serves its requests: the
// wait is stretched by each sign that the manager is still taking data, never past the whole limit.
class HandOverWatch final : public QAbstractNativeEventFilter {
  public:
    HandOverWatch(xcb_window_t requestor, QEventLoop& wait) : requestor_(requestor), wait_(wait) {
        pause_.setSingleShot(true);
        QObject::connect(&pause_, &QTimer::timeout, &wait, &QEventLoop::quit);
        pause_.start(kFirstRequestMs);
        whole_.setSingleShot(true);
        QObject::connect(&whole_, &QTimer::timeout, &wait, &QEventLoop::quit);
        whole_.start(kHandOverMs);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
            case XCB_SELECTION_NOTIFY:
                if (reinterpret_cast<const xcb_selection_notify_event_t*>(event)->requestor !=
                    requestor_)
                    return false;
                wait_.quit();
                return true;
            case XCB_SELECTION_REQUEST:
                pause_.start(kPauseMs);
                return false;
            case XCB_PROPERTY_NOTIFY:
                // The manager deleting the part it has read, which Qt answers with the next.
                if (reinterpret_cast<const xcb_property_notify_event_t*>(event)->state ==
                    XCB_PROPERTY_DELETE)
                    pause_.start(kPauseMs);
                return false;
            default:
                return false;
        }
    }

  private:
    xcb_window_t requestor_;
    QEventLoop& wait_;
    QTimer pause_;
    QTimer whole_;
};

void askManagerToSave(xcb_connection_t* connection) {
    const xcb_atom_t manager = x11::atom(connection, "CLIPBOARD_MANAGER");
    if (!hasOwner(connection, manager))
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t requestor = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, requestor, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    QEventLoop wait;
    HandOverWatch watch(requestor, wait);
    qApp->installNativeEventFilter(&watch);
    // No list of targets in the property: the manager saves every target the clipboard offers.
    // Meanwhile the event loop answers its requests for them.
    xcb_convert_selection(connection, requestor, manager, x11::atom(connection, "SAVE_TARGETS"),
                          x11::atom(connection, "_TESSLY_SAVE_TARGETS"), XCB_CURRENT_TIME);
    xcb_flush(connection);
    wait.exec();
    qApp->removeNativeEventFilter(&watch);
    xcb_destroy_window(connection, requestor);
    xcb_flush(connection);
}

}  // namespace

void handClipboardToManager() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    xcb_connection_t* connection = x11::connection();
    if (!connection)
        return;  // not on X11: nothing lingers
    if (clipboard->ownsClipboard())
        askManagerToSave(connection);
    // A manager that saved serves the text from now on; one that watches the clipboard restores
    // its own copy when the clipboard has no owner, as when the program has gone.
    if (clipboard->ownsClipboard())
        clipboard->clear(QClipboard::Clipboard);
    if (clipboard->ownsSelection())
        clipboard->clear(QClipboard::Selection);
}

}  // namespace tessly
