// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace formlib {

// Windows only: makes the Liberation faces built into the program available to it, once.
void AddStandInFonts();

} // namespace formlib
