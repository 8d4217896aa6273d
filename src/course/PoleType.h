#pragma once

namespace hopline {

// Which grip pose a pole asks for; the numbers are fixed.
enum class PoleType { Fire = 0, Dance = 1 };

}  // namespace hopline
