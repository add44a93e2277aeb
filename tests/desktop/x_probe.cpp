// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop tests ask of the X server that no packaged tool tells, and a stand-in clipboard
// manager:
//   x_probe pointer-free              status 0 when no client holds the pointer (a drag's grab)
//   x_probe owner SELECTION           prints the window that owns the selection, 0x0 for none
//   x_probe owner-change SELECTION S  waits up to S seconds for the selection to change owners;
//       prints how many milliseconds that took (timed here, not by a shell busy starting commands)
//   x_probe silent-owner SELECTION S  owns the selection and never answers a request for it, as a
//       stopped program would; once it loses the selection or the clipboard changes owners (a
//       program's copy), prints how many requests it had. Status 1 when that takes over S seconds.
//   x_probe clipboard-manager MODE    holds CLIPBOARD_MANAGER until killed. "answers": on a
//       program's SAVE_TARGETS it takes the clipboard's text and says so, then serves that text
//       once the clipboard has no owner (the freedesktop.org hand-over); "silent": it never
//       answers a request (as xfce4-clipman 1.6 does).
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> reply(T* raw) {
    return Reply<T>(raw, &std::free);
}

xcb_atom_t atom(xcb_connection_t* c, std::string_view name) {
    auto r = reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t owner(xcb_connection_t* c, xcb_atom_t selection) {
    auto r =
        reply(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return r ? r->owner : XCB_NONE;
}

int pointerFree(xcb_connection_t* c, xcb_window_t root) {
    auto r = reply(xcb_grab_pointer_reply(
        c,
        xcb_grab_pointer(c, 0, root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                         XCB_NONE, XCB_CURRENT_TIME),
        nullptr));
    if (!r || r->status != XCB_GRAB_STATUS_SUCCESS)
        return 1;
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_flush(c);
    return 0;
}

int ownerChange(xcb_connection_t* c, xcb_atom_t selection, int seconds) {
    const auto start = std::chrono::steady_clock::now();
    const xcb_window_t first = owner(c, selection);
    while (owner(c, selection) == first) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(seconds))
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("%lld\n", static_cast<long long>(took.count()));
    return 0;
}

xcb_window_t inputWindow(xcb_connection_t* c, xcb_window_t root) {
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    return window;
}

int silentOwner(xcb_connection_t* c, xcb_window_t root, xcb_atom_t selection, int seconds) {
    const xcb_window_t window = inputWindow(c, root);
    xcb_set_selection_owner(c, window, selection, XCB_CURRENT_TIME);
    if (owner(c, selection) != window) {
        std::fputs("x_probe: cannot take the selection\n", stderr);
        return 1;
    }
    const xcb_atom_t clipboard = atom(c, "CLIPBOARD");
    const xcb_window_t clipboardOwner = owner(c, clipboard);
    std::puts("ready");
    std::fflush(stdout);
    int requests = 0;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        xcb_flush(c);
        poll(&fd, 1, 50);
        bool lost = false;
        while (auto event = reply(xcb_poll_for_event(c))) {
            const int type = event->response_type & 0x7f;
            requests += type == XCB_SELECTION_REQUEST;
            lost = lost || type == XCB_SELECTION_CLEAR;
        }
        if (xcb_connection_has_error(c))
            return 1;
        if (lost || owner(c, clipboard) != clipboardOwner) {
            std::printf("%d\n", requests);
            return 0;
        }
    }
    return 1;
}

void notify(xcb_connection_t* c, xcb_window_t requestor, xcb_atom_t selection, xcb_atom_t target,
            xcb_atom_t property, xcb_timestamp_t time) {
    xcb_selection_notify_event_t event{};
    event.response_type = XCB_SELECTION_NOTIFY;
    event.requestor = requestor;
    event.selection = selection;
    event.target = target;
    event.property = property;
    event.time = time;
    xcb_send_event(c, 0, requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
}

class Manager {
  public:
    Manager(xcb_connection_t* connection, xcb_window_t own, bool answering)
        : c(connection),
          window(own),
          answers(answering),
          manager(atom(c, "CLIPBOARD_MANAGER")),
          clipboard(atom(c, "CLIPBOARD")),
          saveTargets(atom(c, "SAVE_TARGETS")),
          targets(atom(c, "TARGETS")),
          utf8(atom(c, "UTF8_STRING")),
          data(atom(c, "X_PROBE_DATA")) {}

    int run();

  private:
    void request(const xcb_selection_request_event_t& r);
    void dataArrived(const xcb_selection_notify_event_t& n);

    xcb_connection_t* c;
    xcb_window_t window;
    bool answers;
    xcb_atom_t manager, clipboard, saveTargets, targets, utf8, data;
    std::string saved;
    bool haveSaved = false;
    bool serving = false;
    xcb_selection_request_event_t pending{};  // the SAVE_TARGETS being answered
    bool fetching = false;
};

void Manager::request(const xcb_selection_request_event_t& r) {
    if (r.selection == manager) {
        if (!answers)
            return;
        if (r.target == saveTargets && !fetching) {
            pending = r;
            fetching = true;
            xcb_convert_selection(c, window, clipboard, utf8, data, r.time);
            return;
        }
        notify(c, r.requestor, r.selection, r.target, XCB_NONE, r.time);
        return;
    }
    if (r.selection != clipboard || !serving) {
        notify(c, r.requestor, r.selection, r.target, XCB_NONE, r.time);
        return;
    }
    const xcb_atom_t property = r.property == XCB_NONE ? r.target : r.property;
    if (r.target == targets) {
        const xcb_atom_t offered[] = {targets, utf8};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, property, XCB_ATOM_ATOM, 32, 2,
                            offered);
    } else if (r.target == utf8) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, property, utf8, 8,
                            static_cast<std::uint32_t>(saved.size()), saved.data());
    } else {
        notify(c, r.requestor, r.selection, r.target, XCB_NONE, r.time);
        return;
    }
    notify(c, r.requestor, r.selection, r.target, property, r.time);
}

void Manager::dataArrived(const xcb_selection_notify_event_t& n) {
    if (!fetching || n.requestor != window)
        return;
    fetching = false;
    if (n.property != XCB_NONE) {
        auto value = reply(xcb_get_property_reply(
            c, xcb_get_property(c, 1, window, data, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24),
            nullptr));
        if (value) {
            saved.assign(static_cast<const char*>(xcb_get_property_value(value.get())),
                         static_cast<std::size_t>(xcb_get_property_value_length(value.get())));
            haveSaved = true;
        }
    }
    notify(c, pending.requestor, manager, saveTargets, haveSaved ? pending.property : XCB_NONE,
           pending.time);
}

int Manager::run() {
    xcb_set_selection_owner(c, window, manager, XCB_CURRENT_TIME);
    if (owner(c, manager) != window) {
        std::fputs("x_probe: CLIPBOARD_MANAGER is taken\n", stderr);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        // The program's hand-over done, the saved text is served once nobody else owns it.
        if (haveSaved && !serving && owner(c, clipboard) == XCB_NONE) {
            xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
            serving = true;
        }
        xcb_flush(c);
        poll(&fd, 1, 50);
        while (auto event = reply(xcb_poll_for_event(c))) {
            switch (event->response_type & 0x7f) {
                case XCB_SELECTION_REQUEST:
                    request(*reinterpret_cast<xcb_selection_request_event_t*>(event.get()));
                    break;
                case XCB_SELECTION_NOTIFY:
                    dataArrived(*reinterpret_cast<xcb_selection_notify_event_t*>(event.get()));
                    break;
                case XCB_SELECTION_CLEAR:
                    serving =
                        serving &&
                        reinterpret_cast<xcb_selection_clear_event_t*>(event.get())->selection !=
                            clipboard;
                    break;
                default:
                    break;
            }
        }
        if (xcb_connection_has_error(c))
            return 1;
    }
}

int usage() {
    std::fputs(
        "usage: x_probe pointer-free | owner SELECTION | owner-change SELECTION SECONDS |\n"
        "       silent-owner SELECTION SECONDS | clipboard-manager answers|silent\n",
        stderr);
    return 2;
}

// The command's status; the connection is closed by the caller.
int run(xcb_connection_t* c, xcb_window_t root, int argc, char* argv[]) {
    const std::string_view command = argv[1];
    if (command == "pointer-free" && argc == 2)
        return pointerFree(c, root);
    if (command == "owner-change" && argc == 4)
        return ownerChange(c, atom(c, argv[2]), std::atoi(argv[3]));
    if (command == "silent-owner" && argc == 4)
        return silentOwner(c, root, atom(c, argv[2]), std::atoi(argv[3]));
    if (command == "owner" && argc == 3) {
        std::printf("0x%x\n", owner(c, atom(c, argv[2])));
        return 0;
    }
    if (command == "clipboard-manager" && argc == 3 &&
        (std::strcmp(argv[2], "answers") == 0 || std::strcmp(argv[2], "silent") == 0)) {
        return Manager(c, inputWindow(c, root), std::strcmp(argv[2], "answers") == 0).run();
    }
    return usage();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2)
        return usage();
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        std::fputs("x_probe: cannot connect to the X server\n", stderr);
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    // Closed on every way out: a sanitizer build counts a connection left open as a leak and
    // changes the status.
    const int status = run(c, screens.data->root, argc, argv);
    xcb_disconnect(c);
    return status;
}
