#pragma once

namespace hopline {

// Where a direction arrow on the course points, in steps of 45 degrees counter-clockwise from +x.
enum class ArrowDirection { cc0 = 0, cc45 = 1, cc90 = 2, cc135 = 3, cc180 = 4, cc225 = 5, cc270 = 6, cc315 = 7 };

}  // namespace hopline
