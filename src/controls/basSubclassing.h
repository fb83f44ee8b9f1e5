#pragma once

#include <cstdint>

class QWidget;
class clsSubclassing;

// Puts a window procedure of its own in place of a window's and hands every message to a chain of objects
// first. The chain lives in the window's properties, so the module keeps no table: "vusbclscnt" the count,
// "vusbclsptr1".. the objects' addresses in hooking order, "vusbclsold" the window's own procedure.
// The chain holds addresses, not references: an object must leave it before it goes.
namespace basSubclassing {

void SubclassWindow(QWidget* hWnd, clsSubclassing* object);
void UnsubclassWindow(QWidget* hWnd, clsSubclassing* object);
int32_t SubclassWndProc(QWidget* hWnd, int32_t uMsg, int32_t wParam, int32_t lParam);

// The signed high and low 16 bits.
[[nodiscard]] int32_t HiWord(int32_t value);
[[nodiscard]] int32_t LoWord(int32_t value);

}
