/*
 * Puts objects in the path of a window's messages and takes them out again. The first object
 * hooked on a window swaps in SubclassWndProc and saves the procedure it replaced; later objects
 * only join the end of the chain. A message visits the objects in hooking order until one clears
 * nextProc, and otherwise goes on to the saved procedure. When the last object leaves, that
 * procedure is put back and the properties are removed.
 */
#include "basSubclassing.h"

#include "WindowProcedure.h"
#include "WindowProperties.h"
#include "clsSubclassing.h"

#include <vector>

namespace basSubclassing {

namespace {
const QByteArray CountName = QByteArrayLiteral("vusbclscnt");
const QByteArray OldName = QByteArrayLiteral("vusbclsold");

QByteArray PointerName(int32_t index)
{
    return QByteArrayLiteral("vusbclsptr") + QByteArray::number(index);
}

int32_t Count(const QWidget* hWnd)
{
    return static_cast<int32_t>(WindowProperties::Get(hWnd, CountName));
}

quintptr AddressOf(clsSubclassing* object)
{
    return reinterpret_cast<quintptr>(object);
}
}

void SubclassWindow(QWidget* hWnd, clsSubclassing* object)
{
    if (!WindowProcedure::IsWindow(hWnd))
        return;
    const quintptr address = AddressOf(object);
    const int32_t count = Count(hWnd);
    if (count == 0) {
        // The object is in the chain before the procedure is swapped, so a message arriving from
        // then on finds it.
        WindowProperties::Set(hWnd, PointerName(1), address);
        WindowProperties::Set(hWnd, CountName, 1);
        const WindowProc old = WindowProcedure::Set(hWnd, &SubclassWndProc);
        WindowProperties::Set(hWnd, OldName, reinterpret_cast<quintptr>(old));
        return;
    }
    // An object already in the chain is not added again, or it would get each message twice.
    for (int32_t i = 1; i <= count; ++i)
        if (WindowProperties::Get(hWnd, PointerName(i)) == address)
            return;
    WindowProperties::Set(hWnd, PointerName(count + 1), address);
    WindowProperties::Set(hWnd, CountName, static_cast<quintptr>(count + 1));
}

void UnsubclassWindow(QWidget* hWnd, clsSubclassing* object)
{
    if (!WindowProcedure::IsWindow(hWnd))
        return;
    const int32_t count = Count(hWnd);
    if (count <= 0)
        return;
    const quintptr address = AddressOf(object);
    std::vector<quintptr> kept;
    // All slots are emptied and the survivors renumbered from 1, because the loops here expect no
    // gaps: with A, B, C in slots 1 to 3, removing B leaves A in 1, C in 2 and a count of 2.
    for (int32_t i = 1; i <= count; ++i) {
        const quintptr value = WindowProperties::Remove(hWnd, PointerName(i));
        if (value != address && value != 0)
            kept.push_back(value);
    }
    if (!kept.empty()) {
        for (size_t i = 0; i < kept.size(); ++i)
            WindowProperties::Set(hWnd, PointerName(static_cast<int32_t>(i + 1)), kept[i]);
        WindowProperties::Set(hWnd, CountName, kept.size());
        return;
    }
    WindowProcedure::Set(hWnd, reinterpret_cast<WindowProc>(WindowProperties::Get(hWnd, OldName)));
    WindowProperties::Remove(hWnd, OldName);
    WindowProperties::Remove(hWnd, CountName);
}

int32_t SubclassWndProc(QWidget* hWnd, int32_t uMsg, int32_t wParam, int32_t lParam)
{
    bool nextProc = true;
    int32_t rParam = 0;
    const int32_t count = Count(hWnd);
    // Read before the loop, so the message can still be passed on if an object unhooks itself
    // while handling it and the property goes.
    const auto old = reinterpret_cast<WindowProc>(WindowProperties::Get(hWnd, OldName));
    for (int32_t i = 1; i <= count; ++i) {
        auto* object = reinterpret_cast<clsSubclassing*>(WindowProperties::Get(hWnd, PointerName(i)));
        if (!object)
            continue;
        object->WindowProc(hWnd, uMsg, wParam, lParam, nextProc, rParam);
        if (!nextProc)
            return rParam;
    }
    return WindowProcedure::Call(old, hWnd, uMsg, wParam, lParam);
}

int32_t HiWord(int32_t value)
{
    // An arithmetic shift rounds towards minus infinity, as dividing by 65536 rounded down does.
    return value >> 16;
}

int32_t LoWord(int32_t value)
{
    const int32_t low = value & 0xFFFF;
    // Brings the upper half of the range back to negative: 0xFFFF gives -1, 0x8000 gives -32768.
    return low > 32767 ? low - 65536 : low;
}

}
