// SPDX-License-Identifier: GPL-3.0-or-later
// The course tool's --help text and manual page, from one description.
#pragma once

#include <string>

#include "manual/page.h"

namespace golfcourse {

manual::Page ToolManual(const std::string& version);

}  // namespace golfcourse
