#pragma once
#include <string>

namespace hopline {

enum class StoreItemType { Tshirt = 0, Animation = 1, Character = 2, Special = 3 };

// The value's name ("Character"); a value outside the list gives its number, so a key built from it stays unique.
std::string ToString(StoreItemType type);

}  // namespace hopline
