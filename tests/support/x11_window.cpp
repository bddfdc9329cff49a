// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stripewise developers

#include "x11_window.h"

#include <stripewise_ui/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

namespace stripewise::x11 {

using xcb::Own;

// Holds the connection and the root window of the screen xcb_connect chose; every method uses
// both.
struct Display::Connection {
  xcb_connection_t* c = nullptr;
  xcb_window_t root = 0;
};

Display::Display() : connection_(std::make_unique<Connection>()) {
  int screen_number = 0;
  // A null display name makes xcb read DISPLAY, and screen_number receives its screen, as 1 for
  // ":0.1".
  connection_->c = xcb_connect(nullptr, &screen_number);
  // xcb_connect returns a connection object even on failure, so it is still disconnected before
  // the throw.
  if (xcb_connection_has_error(connection_->c)) {
    xcb_disconnect(connection_->c);
    throw std::runtime_error("no X server on DISPLAY");
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_->c));
  // Steps the roots iterator to the chosen screen; for screen 1 it steps once.
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&it);
  connection_->root = it.data->root;
}

Display::~Display() { xcb_disconnect(connection_->c); }

// Polls every 50 ms until the deadline for a viewable window whose _NET_WM_NAME is exactly the
// title, skipping `other` so a second window of the same title can be found; nullopt on timeout.
std::optional<std::uint32_t> Display::WaitForWindow(const QString& title, int timeout_ms,
                                                    std::uint32_t other) {
  xcb_connection_t* c = connection_->c;
  const xcb_atom_t net_wm_name = xcb::Atom(c, "_NET_WM_NAME");
  const xcb_atom_t utf8 = xcb::Atom(c, "UTF8_STRING");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (std::chrono::steady_clock::now() < deadline) {
    // The window manager's clients, else the root's children on a bare server.
    std::vector<std::uint32_t> children = Property(0, "_NET_CLIENT_LIST");
    auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, connection_->root), nullptr));
    if (children.empty() && tree) {
      const xcb_window_t* all = xcb_query_tree_children(tree.get());
      children.assign(all, all + xcb_query_tree_children_length(tree.get()));
    }
    for (const std::uint32_t child : children) {
      auto attributes =
          Own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, child), nullptr));
      if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
      auto name = Own(xcb_get_property_reply(
          c, xcb_get_property(c, 0, child, net_wm_name, utf8, 0, 1024), nullptr));
      if (!name) continue;
      const QString found =
          QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                            xcb_get_property_value_length(name.get()));
      if (found == title && child != other) return child;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

QRect Display::Geometry(std::uint32_t window) {
  xcb_connection_t* c = connection_->c;
  // The geometry is relative to the parent, which a window manager's frame can be, so the origin
  // comes from translating (0, 0) to the root.
  auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  auto origin = Own(xcb_translate_coordinates_reply(
      c, xcb_translate_coordinates(c, window, connection_->root, 0, 0), nullptr));
  // Either request failing gives an empty rectangle, which makes Grab ask for a zero-sized image.
  if (!geometry || !origin) return {};
  return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

QImage Display::Grab(std::uint32_t window) {
  xcb_connection_t* c = connection_->c;
  const QRect box = Geometry(window);
  // A plane mask of all ones takes every plane; X limits the size to 16 bits.
  auto image = Own(xcb_get_image_reply(c,
                                       xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                     static_cast<std::uint16_t>(box.width()),
                                                     static_cast<std::uint16_t>(box.height()), ~0u),
                                       nullptr));
  // Only depth 24 is read, as 32-bit pixels; any other depth gives a null image.
  if (!image || image->depth != 24) return {};
  const QImage view(xcb_get_image_data(image.get()), box.width(), box.height(),
                    QImage::Format_RGB32);
  return view.copy();  // the reply's memory goes with it
}

std::uint32_t Display::Atom(const char* name) { return xcb::Atom(connection_->c, name); }

std::vector<std::uint32_t> Display::Property(std::uint32_t window, const char* name) {
  // Window 0 stands for the root window.
  return xcb::Property32(connection_->c, window == 0 ? connection_->root : window, Atom(name));
}

bool Display::WaitForWindowManager(int timeout_ms) {
  for (int waited = 0; waited < timeout_ms; waited += 50) {
    // The property is set on the root by a window manager that follows EWMH, so its presence means
    // one is running.
    if (!Property(0, "_NET_SUPPORTING_WM_CHECK").empty()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

namespace {

// Sends a 32-bit client message about `window` to `to`, with `mask`.
void SendMessage(xcb_connection_t* c, xcb_window_t to, std::uint32_t mask, xcb_window_t window,
                 const char* type, std::uint32_t first, std::uint32_t second) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = xcb::Atom(c, type);
  event.data.data32[0] = first;
  event.data.data32[1] = second;
  // Propagate is false: the event goes to the clients selecting `mask` on `to`.
  xcb_send_event(c, 0, to, mask, reinterpret_cast<const char*>(&event));
  xcb_flush(c);
}

}  // namespace

// Sent to the window itself with no mask, so only its client gets the delete request, as if its
// close button were pressed.
void Display::Close(std::uint32_t window) {
  xcb_connection_t* c = connection_->c;
  SendMessage(c, window, XCB_EVENT_MASK_NO_EVENT, window, "WM_PROTOCOLS",
              xcb::Atom(c, "WM_DELETE_WINDOW"), XCB_CURRENT_TIME);
}

void Display::CloseThroughWindowManager(std::uint32_t window) {
  // Sent to the root with the substructure masks so the window manager receives it; the data are a
  // timestamp and the source indication.
  SendMessage(connection_->c, connection_->root,
              XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, window,
              "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, 2);  // 2: from a pager or taskbar
}

void Display::Sync() {
  xcb_connection_t* c = connection_->c;
  // A request with a reply is a round trip, so when the reply arrives the server has handled every
  // earlier request; the reply itself is freed unread.
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

bool Display::WaitUntilGone(std::uint32_t window, int timeout_ms) {
  for (int waited = 0; waited <= timeout_ms; waited += 50) {
    // Gone means missing from the client list, so with no window manager the empty list answers
    // true at once.
    const std::vector<std::uint32_t> listed = Property(0, "_NET_CLIENT_LIST");
    if (std::find(listed.begin(), listed.end(), window) == listed.end()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace stripewise::x11
