#pragma once

namespace hopline {

// The three coin looks; the numbers are fixed.
enum class CoinType { type1 = 0, type2 = 1, type3 = 2 };

}  // namespace hopline
