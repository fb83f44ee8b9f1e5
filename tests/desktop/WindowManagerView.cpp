/*
 * Asks the X server over xcb for the window manager's properties and turns the replies into Qt and
 * standard types. The public queries go through Cardinals for lists of 32-bit values and Bytes for
 * text, and both look up the property's atom by name first. Nothing is cached: each call waits for
 * a fresh answer, so a test can repeat a query until the desktop has settled. A failed or missing
 * reply becomes an empty result.
 */
#include "WindowManagerView.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <xcb/xcb.h>

namespace {

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb allocates replies with malloc and leaves them to the caller, so free is the deleter; a null
// reply is never passed to it.
template <typename Reply>
ReplyPointer<Reply> Take(Reply* reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

}

WindowManagerView::WindowManagerView()
    : m_connection(xcb_connect(nullptr, nullptr))
{
    // xcb_connect returns a connection object even when it fails, so the error must be asked for.
    if (xcb_connection_has_error(m_connection))
        throw std::runtime_error("no X display");
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
}

WindowManagerView::~WindowManagerView()
{
    xcb_disconnect(m_connection);
}

uint32_t WindowManagerView::Atom(const char* name) const
{
    const auto reply = Take(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// A missing property has format 0 and gives an empty list. The limit of 4096 counts 4-byte units,
// so at most that many values are read. The value length is in bytes: three windows are 12 bytes,
// and 12 / 4 = 3.
std::vector<uint32_t> WindowManagerView::Cardinals(Window window, const char* property, uint32_t type) const
{
    const auto reply = Take(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, Atom(property), type, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

QByteArray WindowManagerView::Bytes(Window window, const char* property) const
{
    const auto reply = Take(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, Atom(property), XCB_ATOM_ANY, 0, 4096), nullptr));
    if (!reply || reply->format != 8)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get())};
}

std::vector<WindowManagerView::Window> WindowManagerView::Stacking() const
{
    return Cardinals(m_root, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
}

WindowManagerView::Window WindowManagerView::TransientFor(Window client) const
{
    const std::vector<uint32_t> owner = Cardinals(client, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
    return owner.empty() ? 0 : owner.front();
}

bool WindowManagerView::StaysOnTop(Window client) const
{
    const std::vector<uint32_t> state = Cardinals(client, "_NET_WM_STATE", XCB_ATOM_ATOM);
    return std::find(state.begin(), state.end(), Atom("_NET_WM_STATE_ABOVE")) != state.end();
}

QString WindowManagerView::ClassOf(Window client) const
{
    // WM_CLASS holds the instance name and the class name, each ended by a NUL.
    const QList<QByteArray> parts = Bytes(client, "WM_CLASS").split('\0');
    // "a\0B\0" splits into "a", "B" and an empty part, so the class is the second.
    return parts.size() > 1 ? QString::fromLatin1(parts[1]) : QString();
}

QRect WindowManagerView::Frame(Window client) const
{
    const auto geometry = Take(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, client), nullptr));
    // The geometry's own position is relative to the parent, which may be the frame, so the
    // client's corner is translated to the root.
    const auto origin = Take(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, client, m_root, 0, 0), nullptr));
    if (!geometry || !origin)
        return {};
    // Left, right, top and bottom.
    std::vector<uint32_t> extents = Cardinals(client, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    // A window without frame extents gets four zeros, and its frame is then the client itself.
    extents.resize(4, 0);
    // A client of 800 by 600 at (105, 130) with extents 5, 5, 30, 5 gives (100, 100) and 810 by
    // 635.
    return QRect(origin->dst_x - static_cast<int>(extents[0]), origin->dst_y - static_cast<int>(extents[2]),
                 geometry->width + static_cast<int>(extents[0] + extents[1]),
                 geometry->height + static_cast<int>(extents[2] + extents[3]));
}

QRect WindowManagerView::WorkArea() const
{
    const std::vector<uint32_t> area = Cardinals(m_root, "_NET_WORKAREA", XCB_ATOM_CARDINAL);
    if (area.size() < 4)
        return {};
    // The property holds four numbers for each desktop; the first desktop's are used.
    return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]), static_cast<int>(area[3]));
}

bool WindowManagerView::Above(Window upper, Window lower) const
{
    const std::vector<Window> stack = Stacking();
    const auto top = std::find(stack.begin(), stack.end(), upper);
    const auto bottom = std::find(stack.begin(), stack.end(), lower);
    // The list runs from bottom to top, so the later position is the higher window.
    return top != stack.end() && bottom != stack.end() && top > bottom;
}
