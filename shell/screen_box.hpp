#pragma once
// The screen box: a single-line frame with a drop shadow that keeps the characters it falls
// on, drawn over whatever the screen shows.

#include "platform/screen.hpp"

namespace fd {

// The frame covers rows top..bottom-1 and columns left..right-1; the shadow column `right`
// (rows top+1..bottom) and row `bottom` (columns left+1..right). Leaves the colour 7 on 0.
void draw_box(Screen& s, int top, int bottom, int left, int right);

}  // namespace fd
