#pragma once

#include <cstdint>

// The window messages, key-state flags and parameter packing that a window procedure sees;
// the values are the platform's own, as the hook code compares them.
namespace WindowMessage {

constexpr int32_t WM_MOUSEMOVE = 0x200;
constexpr int32_t WM_LBUTTONDOWN = 0x201;
constexpr int32_t WM_LBUTTONUP = 0x202;
constexpr int32_t WM_LBUTTONDBLCLK = 0x203;
constexpr int32_t WM_RBUTTONDOWN = 0x204;
constexpr int32_t WM_RBUTTONUP = 0x205;
constexpr int32_t WM_RBUTTONDBLCLK = 0x206;
constexpr int32_t WM_MBUTTONDOWN = 0x207;
constexpr int32_t WM_MBUTTONUP = 0x208;
constexpr int32_t WM_MBUTTONDBLCLK = 0x209;
constexpr int32_t WM_MOUSEWHEEL = 0x20A;
constexpr int32_t WM_XBUTTONDOWN = 0x20B;
constexpr int32_t WM_XBUTTONUP = 0x20C;
constexpr int32_t WM_XBUTTONDBLCLK = 0x20D;
constexpr int32_t WM_MOUSEHWHEEL = 0x20E;
constexpr int32_t WM_MOUSEHOVER = 0x2A1;
constexpr int32_t WM_MOUSELEAVE = 0x2A3;

constexpr int32_t MK_LBUTTON = 0x1;
constexpr int32_t MK_RBUTTON = 0x2;
constexpr int32_t MK_SHIFT = 0x4;
constexpr int32_t MK_CONTROL = 0x8;
constexpr int32_t MK_MBUTTON = 0x10;
constexpr int32_t MK_XBUTTON1 = 0x20;
constexpr int32_t MK_XBUTTON2 = 0x40;

constexpr int32_t XBUTTON1 = 1;
constexpr int32_t XBUTTON2 = 2;

constexpr int32_t TME_HOVER = 2;
constexpr int32_t TME_LEAVE = 1;

// Two signed 16-bit halves in one parameter: low then high.
[[nodiscard]] constexpr int32_t MakeLong(int32_t low, int32_t high)
{
    return static_cast<int32_t>((static_cast<uint32_t>(high) << 16) | (static_cast<uint32_t>(low) & 0xFFFFu));
}

}
