// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' icon: the pin and flag on a green, drawn from the course's own art.
#pragma once

#include "host/scan_out.h"

namespace apps {

// The icon `size` pixels square, 0xAARRGGBB with a transparent surround: a picture
// of 16 x 16 map cells (a green with a trap beside it and the flag planted as on a
// hole, blowing to the right) in the colours the hole picture gives those cells,
// each cell a block of whole pixels; sizes that are not a multiple of 16 keep the
// largest whole blocks and a transparent border.
host::Frame DrawIcon(int size);

}  // namespace apps
