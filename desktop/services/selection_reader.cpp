// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/services/selection_reader.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>

#include "desktop/services/x11.h"

namespace tessly {
namespace {

using Clock = std::chrono::steady_clock;

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> owned(T* raw) {
    return Reply<T>(raw, &std::free);
}

// Larger texts are refused rather than read: no box takes them in a usable time.
constexpr std::size_t kMostBytes = std::size_t{512} << 20;
// Targets read per request while looking for a text format.
constexpr std::uint32_t kTargetsPerRead = 1024;

// The text formats taken, best first.
enum Format : std::size_t { Utf8String, PlainUtf8, Plain, Latin1String, UriList, FormatCount };
constexpr std::array<const char*, FormatCount> kFormatNames = {
    "UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING", "text/uri-list"};

void appendLatin1(std::string& out, const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
}

}  // namespace

struct SelectionReader::Atoms {
    xcb_atom_t targets = XCB_NONE;
    xcb_atom_t incr = XCB_NONE;
    xcb_atom_t property = XCB_NONE;
    std::array<xcb_atom_t, FormatCount> formats{};
};

namespace {

// One read: a window of its own to receive on, so that an answer to an earlier read that arrives
// late is never taken for this one's.
class Transfer {
  public:
    Transfer(xcb_connection_t* c, const SelectionReader::Atoms& atoms, xcb_atom_t selection,
             Clock::time_point deadline)
        : c_(c), atoms_(atoms), selection_(selection), deadline_(deadline) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        window_ = xcb_generate_id(c);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &mask);
    }
    ~Transfer() {
        xcb_destroy_window(c_, window_);
        xcb_flush(c_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    SelectionText run() {
        const auto owner = owned(
            xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, selection_), nullptr));
        if (!owner)
            return noAnswer();
        if (owner->owner == XCB_NONE)
            return {};
        const std::optional<Format> format = offeredFormat();
        if (!format)
            return failed_ ? noAnswer() : SelectionText{};
        std::string bytes;
        xcb_atom_t type = XCB_NONE;
        if (!convert(atoms_.formats[*format]) || !receive(bytes, type))
            return failed_ ? noAnswer() : SelectionText{};
        if (!isText(type, *format))
            return noAnswer();
        SelectionText text{SelectionText::Outcome::Text, {}, *format == UriList};
        // Latin-1 by its type, whatever was asked for.
        if (type == atoms_.formats[Latin1String]) {
            appendLatin1(text.utf8, bytes.data(), bytes.size());
        } else {
            text.utf8 = std::move(bytes);
        }
        // Some owners end a text with the C string's terminator.
        if (!text.utf8.empty() && text.utf8.back() == '\0')
            text.utf8.pop_back();
        return text;
    }

  private:
    SelectionText noAnswer() { return {SelectionText::Outcome::NoAnswer, {}, false}; }

    bool isText(xcb_atom_t type, Format asked) const {
        return type == atoms_.formats[asked] || type == atoms_.formats[Utf8String] ||
               type == atoms_.formats[Latin1String];
    }

    // Asks the owner to convert the selection to `target`; true once it has put the answer in our
    // property, false when it refused (failed_ unset) or did not answer in time (failed_ set).
    bool convert(xcb_atom_t target) {
        xcb_delete_property(c_, window_, atoms_.property);
        xcb_convert_selection(c_, window_, selection_, target, atoms_.property, XCB_CURRENT_TIME);
        Reply<xcb_generic_event_t> event = next([&](const xcb_generic_event_t* e) {
            if ((e->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                return false;
            const auto* n = reinterpret_cast<const xcb_selection_notify_event_t*>(e);
            return n->requestor == window_ && n->selection == selection_;
        });
        if (!event)
            return false;
        return reinterpret_cast<const xcb_selection_notify_event_t*>(event.get())->property !=
               XCB_NONE;
    }

    // The best text format among the owner's targets, reading the list only until it turns up.
    std::optional<Format> offeredFormat() {
        if (!convert(atoms_.targets))
            return std::nullopt;
        std::optional<Format> best;
        const auto consider = [&](const xcb_atom_t* atoms, std::size_t count) {
            for (std::size_t i = 0; i < count && best != Utf8String; ++i) {
                for (std::size_t f = 0; f < (best ? std::size_t{*best} : FormatCount); ++f) {
                    if (atoms[i] == atoms_.formats[f] && atoms[i] != XCB_NONE) {
                        best = static_cast<Format>(f);
                        break;
                    }
                }
            }
        };
        for (std::uint32_t offset = 0;; offset += kTargetsPerRead) {
            const auto value = owned(xcb_get_property_reply(
                c_,
                xcb_get_property(c_, 0, window_, atoms_.property, XCB_GET_PROPERTY_TYPE_ANY, offset,
                                 kTargetsPerRead),
                nullptr));
            if (!value)
                return brokenList();
            if (value->type == atoms_.incr) {
                // A list so long that it comes in parts: rare enough to take it whole.
                std::string bytes;
                xcb_atom_t type = XCB_NONE;
                xcb_delete_property(c_, window_, atoms_.property);
                if (!receiveIncrementally(bytes, type))
                    return std::nullopt;
                if (type != XCB_ATOM_ATOM)
                    return brokenList();
                consider(reinterpret_cast<const xcb_atom_t*>(bytes.data()),
                         bytes.size() / sizeof(xcb_atom_t));
                break;
            }
            if (value->type != XCB_ATOM_ATOM || value->format != 32)
                return brokenList();
            consider(static_cast<const xcb_atom_t*>(xcb_get_property_value(value.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(value.get())) /
                         sizeof(xcb_atom_t));
            if (value->bytes_after == 0 || best == Utf8String)
                break;
            if (Clock::now() >= deadline_)
                return brokenList();
        }
        xcb_delete_property(c_, window_, atoms_.property);
        return best;
    }

    std::optional<Format> brokenList() {
        fail();
        return std::nullopt;
    }

    // A broken answer: not what the protocol allows.
    bool fail() {
        failed_ = true;
        return false;
    }

    // Reads the answer in our property, whole or in increments.
    bool receive(std::string& bytes, xcb_atom_t& type) {
        const auto value = owned(xcb_get_property_reply(
            c_,
            xcb_get_property(c_, 1, window_, atoms_.property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                             static_cast<std::uint32_t>(kMostBytes / 4 + 1)),
            nullptr));
        if (!value)
            return fail();
        if (value->type == atoms_.incr)
            return receiveIncrementally(bytes, type);
        if (value->format != 8 || value->bytes_after != 0)
            return fail();
        type = value->type;
        bytes.assign(static_cast<const char*>(xcb_get_property_value(value.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(value.get())));
        return true;
    }

    // An INCR transfer, its announcement deleted (deleting it again could delete the first part):
    // the owner puts each part in our property once we have deleted the one before; an empty part
    // ends it.
    bool receiveIncrementally(std::string& bytes, xcb_atom_t& type) {
        bytes.clear();
        for (bool first = true;; first = false) {
            const Reply<xcb_generic_event_t> event = next([&](const xcb_generic_event_t* e) {
                if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                    return false;
                const auto* n = reinterpret_cast<const xcb_property_notify_event_t*>(e);
                return n->window == window_ && n->atom == atoms_.property &&
                       n->state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!event)
                return false;
            const auto part = owned(xcb_get_property_reply(
                c_,
                xcb_get_property(c_, 1, window_, atoms_.property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                 static_cast<std::uint32_t>(kMostBytes / 4 + 1)),
                nullptr));
            const auto length =
                part ? static_cast<std::size_t>(xcb_get_property_value_length(part.get())) : 0;
            if (!part || part->bytes_after != 0 || bytes.size() + length > kMostBytes)
                return fail();
            // The empty part that ends the transfer may carry any type.
            if (length == 0)
                return true;
            if (part->format == 0 || (!first && part->type != type))
                return fail();
            type = part->type;
            bytes.append(static_cast<const char*>(xcb_get_property_value(part.get())), length);
        }
    }

    // The next event that `wanted` takes, or none by the deadline (failed_ set). Other events are
    // dropped: this connection has no other use.
    template <class Wanted>
    Reply<xcb_generic_event_t> next(Wanted wanted) {
        xcb_flush(c_);
        for (;;) {
            while (auto event = owned(xcb_poll_for_event(c_))) {
                if (wanted(event.get()))
                    return event;
            }
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
            if (xcb_connection_has_error(c_) || left <= 0)
                break;
            pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left));
        }
        failed_ = true;
        return owned<xcb_generic_event_t>(nullptr);
    }

    xcb_connection_t* c_;
    const SelectionReader::Atoms& atoms_;
    xcb_atom_t selection_;
    Clock::time_point deadline_;
    xcb_window_t window_ = XCB_NONE;
    bool failed_ = false;
};

}  // namespace

SelectionReader::SelectionReader() = default;

SelectionReader::~SelectionReader() {
    if (connection_)
        xcb_disconnect(connection_);
}

bool SelectionReader::connect() {
    if (connection_ && !xcb_connection_has_error(connection_))
        return true;
    if (connection_)
        xcb_disconnect(connection_);
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_))
        return false;
    atoms_ = std::make_unique<Atoms>();
    atoms_->targets = x11::atom(connection_, "TARGETS");
    atoms_->incr = x11::atom(connection_, "INCR");
    atoms_->property = x11::atom(connection_, "_TESSLY_PASTE");
    for (std::size_t f = 0; f < FormatCount; ++f)
        atoms_->formats[f] = x11::atom(connection_, kFormatNames[f]);
    return true;
}

SelectionText SelectionReader::read(const char* selection, Clock::time_point deadline) {
    if (!connect())
        return {SelectionText::Outcome::NoAnswer, {}, false};
    // Whatever an earlier read left unread.
    while (auto stale = owned(xcb_poll_for_event(connection_))) {
    }
    return Transfer(connection_, *atoms_, x11::atom(connection_, selection), deadline).run();
}

}  // namespace tessly
