// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop tests ask of the X server that no packaged tool tells, and a stand-in clipboard
// manager:
//   x_probe pointer-free              status 0 when no client holds the pointer (a drag's grab)
//   x_probe changes MS                returns at the first change the X server reports of any
//       window (created, mapped, unmapped, moved, restacked, destroyed, a property set), or after
//       MS milliseconds (all of them when there is no X server to ask)
//   x_probe owner SELECTION           prints the window that owns the selection, 0x0 for none
//   x_probe owner-change SELECTION S  waits up to S seconds for the selection to change owners;
//       prints how many milliseconds that took (timed here, not by a shell busy starting commands)
//   x_probe owner-that BEHAVIOUR SELECTION S [TEXT]  owns the selection and answers as BEHAVIOUR
//       says (silent, targets-only, many-targets, trickle, incremental, wrong-type, gives; see
//       Behaviour) with TEXT as its UTF8_STRING; once it loses the selection or the clipboard
//       changes owners (a program's copy), prints "targets N data M", how many requests it had
//       for its list of targets and for data. Status 1 when that takes over S seconds.
//   x_probe drop-on WINDOW X Y BEHAVIOUR S [TEXT]  drags from elsewhere and drops on WINDOW at X,Y
//       of it (XDND), serving its text as owner-that does; once the window has finished with the
//       drop, prints what it was asked as owner-that does. Status 1 when the window refuses it.
//   x_probe clipboard-manager MODE [SAVE-FILE]  holds CLIPBOARD_MANAGER until killed. "answers":
//       on a program's SAVE_TARGETS it takes the clipboard's text (whole, or in an incremental
//       transfer at 0.2 s a part, the pace of a manager written in a scripting language), writes
//       it to SAVE-FILE when given and says so, then serves that text once the clipboard has no
//       owner (the freedesktop.org hand-over); "stalls": on SAVE_TARGETS it asks for the
//       clipboard's formats, then for nothing more, and never says it is done; "silent": it never
//       answers a request (as xfce4-clipman 1.6 does).
#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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

// Asks for the changes of `window` and of every window under it.
void watchTree(xcb_connection_t* c, xcb_window_t window) {
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
    auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    if (!tree)
        return;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        watchTree(c, children[i]);
}

// Whether the events that have come hold one (an error, from a window that went away while the
// tree was read, is no change); takes them all.
bool changeCame(xcb_connection_t* c) {
    bool came = false;
    for (xcb_generic_event_t* event; (event = xcb_poll_for_event(c)) != nullptr; std::free(event))
        came = came || event->response_type != 0;
    return came;
}

int changes(xcb_connection_t* c, xcb_window_t root, int milliseconds) {
    watchTree(c, root);
    xcb_flush(c);
    pollfd connection{xcb_get_file_descriptor(c), POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!changeCame(c) && !xcb_connection_has_error(c)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || ::poll(&connection, 1, static_cast<int>(left.count())) <= 0)
            break;
    }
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
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    return window;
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

// Behaviours of a selection owner, each as a program may really behave.
enum class Behaviour {
    Silent,       // never answers a request, as a stopped program
    TargetsOnly,  // lists its formats, never gives the data
    ManyTargets,  // a list of 300,000 targets, the text formats last, then gives the text
    Trickle,      // gives the text in an incremental transfer, 16 bytes every 4.5 s
    Incremental,  // gives the text in an incremental transfer, 61 bytes a part, at once
    WrongType,    // answers the text's request with a list of atoms
    Gives,        // gives the text at once, whatever bytes it holds
};

struct Named {
    std::string_view name;
    Behaviour behaviour;
};
constexpr Named kBehaviours[] = {
    {"silent", Behaviour::Silent},
    {"targets-only", Behaviour::TargetsOnly},
    {"many-targets", Behaviour::ManyTargets},
    {"trickle", Behaviour::Trickle},
    {"incremental", Behaviour::Incremental},
    {"wrong-type", Behaviour::WrongType},
    {"gives", Behaviour::Gives},
};

// An incremental transfer under way: the text's parts still to go to a requestor's property.
struct Outgoing {
    xcb_window_t requestor;
    xcb_atom_t property, type;
    std::size_t sent;
    std::chrono::steady_clock::time_point due;
    bool waitingForDelete;
};

// A drop of the selection's text on a window at a point of the root window (the XDND protocol,
// version 5): enter, move there, drop once the window accepts, wait until it has finished.
struct Drop {
    xcb_window_t target;
    std::int16_t x, y;
};

class Owner {
  public:
    Owner(xcb_connection_t* connection, xcb_window_t own, Behaviour how, std::string served)
        : c(connection),
          window(own),
          behaviour(how),
          text(std::move(served)),
          clipboard(atom(c, "CLIPBOARD")),
          targets(atom(c, "TARGETS")),
          utf8(atom(c, "UTF8_STRING")),
          incr(atom(c, "INCR")),
          xdndEnter(atom(c, "XdndEnter")),
          xdndPosition(atom(c, "XdndPosition")),
          xdndStatus(atom(c, "XdndStatus")),
          xdndDrop(atom(c, "XdndDrop")),
          xdndFinished(atom(c, "XdndFinished")),
          xdndCopy(atom(c, "XdndActionCopy")) {}

    // Without `drop`, serves the selection until the clipboard changes owners; with it, until the
    // window it drops on has finished.
    int run(xcb_atom_t selection, int seconds, const Drop* drop);

  private:
    void tell(const Drop& drop, xcb_atom_t message, std::uint32_t second, std::uint32_t third,
              std::uint32_t fifth);
    void request(const xcb_selection_request_event_t& r);
    void propertyDeleted(const xcb_property_notify_event_t& p);
    void sendParts();

    xcb_connection_t* c;
    xcb_window_t window;
    Behaviour behaviour;
    std::string text;
    xcb_atom_t clipboard, targets, utf8, incr;
    xcb_atom_t xdndEnter, xdndPosition, xdndStatus, xdndDrop, xdndFinished, xdndCopy;
    int targetRequests = 0, dataRequests = 0;
    std::vector<Outgoing> outgoing;
};

void Owner::request(const xcb_selection_request_event_t& r) {
    const xcb_atom_t property = r.property == XCB_NONE ? r.target : r.property;
    const bool listing = r.target == targets;
    targetRequests += listing;
    dataRequests += !listing;
    if (behaviour == Behaviour::Silent || (behaviour == Behaviour::TargetsOnly && !listing))
        return;
    if (listing) {
        std::vector<xcb_atom_t> offered;
        if (behaviour == Behaviour::ManyTargets) {
            // The predefined atoms (1 to 68) over and over, none of them a text format.
            offered.resize(300000);
            for (std::size_t i = 0; i < offered.size(); ++i)
                offered[i] = static_cast<xcb_atom_t>(1 + i % 68);
        }
        offered.insert(offered.end(), {targets, utf8});
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, property, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(offered.size()), offered.data());
    } else if (r.target != utf8) {
        notify(c, r.requestor, r.selection, r.target, XCB_NONE, r.time);
        return;
    } else if (behaviour == Behaviour::WrongType) {
        const xcb_atom_t nonsense[] = {targets, utf8};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, property, XCB_ATOM_ATOM, 32, 2,
                            nonsense);
    } else if (behaviour == Behaviour::Trickle || behaviour == Behaviour::Incremental) {
        const std::uint32_t size = static_cast<std::uint32_t>(text.size());
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, r.requestor, XCB_CW_EVENT_MASK, &events);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, property, incr, 32, 1, &size);
        outgoing.push_back({r.requestor, property, utf8, 0, {}, true});
    } else {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, property, utf8, 8,
                            static_cast<std::uint32_t>(text.size()), text.data());
    }
    notify(c, r.requestor, r.selection, r.target, property, r.time);
}

void Owner::propertyDeleted(const xcb_property_notify_event_t& p) {
    for (Outgoing& o : outgoing) {
        if (o.requestor == p.window && o.property == p.atom && p.state == XCB_PROPERTY_DELETE &&
            o.waitingForDelete) {
            o.waitingForDelete = false;
            o.due = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(behaviour == Behaviour::Trickle ? 4500 : 0);
        }
    }
}

// Each transfer's next part once the requestor has taken the one before and its time has come;
// an empty part after the last.
void Owner::sendParts() {
    // Parts of a size that splits the characters of a UTF-8 text.
    const std::size_t partSize = behaviour == Behaviour::Trickle ? 16 : 61;
    const auto now = std::chrono::steady_clock::now();
    for (auto o = outgoing.begin(); o != outgoing.end();) {
        if (o->waitingForDelete || now < o->due) {
            ++o;
            continue;
        }
        const std::size_t size = std::min(partSize, text.size() - o->sent);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, o->requestor, o->property, o->type, 8,
                            static_cast<std::uint32_t>(size), text.data() + o->sent);
        if (size == 0) {
            o = outgoing.erase(o);
            continue;
        }
        o->sent += size;
        o->waitingForDelete = true;
        ++o;
    }
}

// An XDND message from our window to the drop's.
void Owner::tell(const Drop& drop, xcb_atom_t message, std::uint32_t second, std::uint32_t third,
                 std::uint32_t fifth) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = drop.target;
    event.type = message;
    event.data.data32[0] = window;
    event.data.data32[1] = second;
    event.data.data32[2] = third;
    event.data.data32[4] = fifth;
    xcb_send_event(c, 0, drop.target, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
}

// Owns the selection and answers as told until it loses the selection or the clipboard changes
// owners (a program's copy), or until the window dropped on has finished; then prints how many
// requests for its list of targets and for data it had. Status 1 when that takes over `seconds`,
// or when the window refuses the drop.
int Owner::run(xcb_atom_t selection, int seconds, const Drop* drop) {
    xcb_set_selection_owner(c, window, selection, XCB_CURRENT_TIME);
    if (owner(c, selection) != window) {
        std::fputs("x_probe: cannot take the selection\n", stderr);
        return 1;
    }
    const xcb_window_t clipboardOwner = owner(c, clipboard);
    std::puts("ready");
    std::fflush(stdout);
    bool dropped = false;
    bool finished = false;
    if (drop) {
        tell(*drop, xdndEnter, 5u << 24, utf8, 0);
        tell(*drop, xdndPosition, 0,
             static_cast<std::uint32_t>(drop->x) << 16 | static_cast<std::uint16_t>(drop->y),
             xdndCopy);
    }
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        sendParts();
        xcb_flush(c);
        poll(&fd, 1, 10);
        bool lost = false;
        while (auto event = reply(xcb_poll_for_event(c))) {
            switch (event->response_type & 0x7f) {
                case XCB_CLIENT_MESSAGE: {
                    const auto* m = reinterpret_cast<xcb_client_message_event_t*>(event.get());
                    if (drop && m->type == xdndStatus && !dropped) {
                        if (!(m->data.data32[1] & 1)) {
                            std::fputs("x_probe: the window refuses the drop\n", stderr);
                            return 1;
                        }
                        tell(*drop, xdndDrop, 0, XCB_CURRENT_TIME, 0);
                        dropped = true;
                    }
                    finished = finished || (drop && m->type == xdndFinished);
                    break;
                }
                case XCB_SELECTION_REQUEST:
                    request(*reinterpret_cast<xcb_selection_request_event_t*>(event.get()));
                    break;
                case XCB_PROPERTY_NOTIFY:
                    propertyDeleted(*reinterpret_cast<xcb_property_notify_event_t*>(event.get()));
                    break;
                case XCB_SELECTION_CLEAR:
                    lost = true;
                    break;
                default:
                    break;
            }
        }
        if (xcb_connection_has_error(c))
            return 1;
        if (drop ? finished : lost || owner(c, clipboard) != clipboardOwner) {
            std::printf("targets %d data %d\n", targetRequests, dataRequests);
            return 0;
        }
    }
    return 1;
}

class Manager {
  public:
    Manager(xcb_connection_t* connection, xcb_window_t own, std::string_view mode,
            const char* saveTo)
        : c(connection),
          window(own),
          answers(mode != "silent"),
          stalls(mode == "stalls"),
          file(saveTo ? saveTo : ""),
          manager(atom(c, "CLIPBOARD_MANAGER")),
          clipboard(atom(c, "CLIPBOARD")),
          saveTargets(atom(c, "SAVE_TARGETS")),
          targets(atom(c, "TARGETS")),
          utf8(atom(c, "UTF8_STRING")),
          data(atom(c, "X_PROBE_DATA")),
          incr(atom(c, "INCR")) {}

    int run();

  private:
    void request(const xcb_selection_request_event_t& r);
    void dataArrived(const xcb_selection_notify_event_t& n);
    void partArrived(const xcb_property_notify_event_t& p);
    void finish(bool saved);

    xcb_connection_t* c;
    xcb_window_t window;
    bool answers;
    bool stalls;
    std::string file;
    xcb_atom_t manager, clipboard, saveTargets, targets, utf8, data, incr;
    bool incremental = false;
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
            // One that stalls asks for the clipboard's formats, then for nothing more.
            xcb_convert_selection(c, window, clipboard, stalls ? targets : utf8, data, r.time);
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
    } else if (r.target == utf8 && saved.size() + 24 <= xcb_get_maximum_request_length(c) * 4ul) {
        // Served in one piece only: a larger text is kept for the test to read from the file.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, property, utf8, 8,
                            static_cast<std::uint32_t>(saved.size()), saved.data());
    } else {
        notify(c, r.requestor, r.selection, r.target, XCB_NONE, r.time);
        return;
    }
    notify(c, r.requestor, r.selection, r.target, property, r.time);
}

void Manager::dataArrived(const xcb_selection_notify_event_t& n) {
    if (!fetching || n.requestor != window || stalls)
        return;
    if (n.property == XCB_NONE) {
        finish(false);
        return;
    }
    auto value = reply(xcb_get_property_reply(
        c, xcb_get_property(c, 1, window, data, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24), nullptr));
    if (!value) {
        finish(false);
        return;
    }
    saved.assign(static_cast<const char*>(xcb_get_property_value(value.get())),
                 static_cast<std::size_t>(xcb_get_property_value_length(value.get())));
    if (value->type != incr) {
        finish(true);
        return;
    }
    // The text comes in parts, each put in the property once the one before has been deleted
    // (the INCR announcement deleted above).
    saved.clear();
    incremental = true;
}

void Manager::partArrived(const xcb_property_notify_event_t& p) {
    if (!incremental || p.window != window || p.atom != data || p.state != XCB_PROPERTY_NEW_VALUE)
        return;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto value = reply(xcb_get_property_reply(
        c, xcb_get_property(c, 1, window, data, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24), nullptr));
    const int length = value ? xcb_get_property_value_length(value.get()) : 0;
    if (length > 0) {
        saved.append(static_cast<const char*>(xcb_get_property_value(value.get())),
                     static_cast<std::size_t>(length));
        return;
    }
    incremental = false;
    finish(static_cast<bool>(value));
}

// Keeps the text (in the file, when given one) and tells the program the hand-over is done.
void Manager::finish(bool taken) {
    fetching = false;
    haveSaved = taken;
    if (taken && !file.empty()) {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        const bool written = out && std::fwrite(saved.data(), 1, saved.size(), out) == saved.size();
        if (!out || std::fclose(out) != 0 || !written)
            std::fputs("x_probe: cannot write the saved text\n", stderr);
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
                case XCB_PROPERTY_NOTIFY:
                    partArrived(*reinterpret_cast<xcb_property_notify_event_t*>(event.get()));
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
        "usage: x_probe pointer-free | changes MS | owner SELECTION |\n"
        "       owner-change SELECTION SECONDS |\n"
        "       owner-that BEHAVIOUR SELECTION SECONDS [TEXT] |\n"
        "       drop-on WINDOW X Y BEHAVIOUR SECONDS [TEXT] |\n"
        "       clipboard-manager answers|stalls [SAVE-FILE] | clipboard-manager silent\n",
        stderr);
    return 2;
}

// The command's status; the connection is closed by the caller.
int run(xcb_connection_t* c, xcb_window_t root, int argc, char* argv[]) {
    const std::string_view command = argv[1];
    if (command == "pointer-free" && argc == 2)
        return pointerFree(c, root);
    if (command == "changes" && argc == 3)
        return changes(c, root, std::atoi(argv[2]));
    if (command == "owner-change" && argc == 4)
        return ownerChange(c, atom(c, argv[2]), std::atoi(argv[3]));
    if (command == "owner-that" && (argc == 5 || argc == 6)) {
        for (const Named& b : kBehaviours) {
            if (b.name == argv[2])
                return Owner(c, inputWindow(c, root), b.behaviour, argc == 6 ? argv[5] : "")
                    .run(atom(c, argv[3]), std::atoi(argv[4]), nullptr);
        }
    }
    if (command == "drop-on" && (argc == 7 || argc == 8)) {
        const auto target = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
        auto at = reply(xcb_translate_coordinates_reply(
            c,
            xcb_translate_coordinates(c, target, root,
                                      static_cast<std::int16_t>(std::atoi(argv[3])),
                                      static_cast<std::int16_t>(std::atoi(argv[4]))),
            nullptr));
        if (!at)
            return usage();
        const Drop drop{target, at->dst_x, at->dst_y};
        for (const Named& b : kBehaviours) {
            if (b.name == argv[5])
                return Owner(c, inputWindow(c, root), b.behaviour, argc == 8 ? argv[7] : "")
                    .run(atom(c, "XdndSelection"), std::atoi(argv[6]), &drop);
        }
    }
    if (command == "owner" && argc == 3) {
        std::printf("0x%x\n", owner(c, atom(c, argv[2])));
        return 0;
    }
    if (command == "clipboard-manager" && argc == 3 && std::strcmp(argv[2], "silent") == 0)
        return Manager(c, inputWindow(c, root), argv[2], nullptr).run();
    if (command == "clipboard-manager" && (argc == 3 || argc == 4) &&
        (std::strcmp(argv[2], "answers") == 0 || std::strcmp(argv[2], "stalls") == 0))
        return Manager(c, inputWindow(c, root), argv[2], argc == 4 ? argv[3] : nullptr).run();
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
        // No server reports a change: the whole time is waited, so that a caller checking again
        // does not spin.
        if (std::strcmp(argv[1], "changes") == 0 && argc == 3)
            return ::poll(nullptr, 0, std::atoi(argv[2])) < 0 ? 1 : 0;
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
