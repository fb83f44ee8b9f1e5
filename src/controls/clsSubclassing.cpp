/*
 * The default handler touches no argument, so the message passes on unchanged.
 */
#include "clsSubclassing.h"

void clsSubclassing::WindowProc(QWidget*&, int32_t&, int32_t&, int32_t&, bool&, int32_t&)
{
}
