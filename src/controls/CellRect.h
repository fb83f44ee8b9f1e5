#pragma once

// The corners of a cell on a grid surface in pixels; Right and Bottom are the cell's right and bottom lines.
struct CellRect {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
};
