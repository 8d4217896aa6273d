/*
 * Gives the text for an item type; it goes into preference keys and is compared with the
 * catalogue's tab names, so saved data depends on it.
 */
#include "store/StoreItemType.h"

namespace hopline {

std::string ToString(StoreItemType type) {
    switch (type) {
        case StoreItemType::Tshirt:
            return "Tshirt";
        case StoreItemType::Animation:
            return "Animation";
        case StoreItemType::Character:
            return "Character";
        case StoreItemType::Special:
            return "Special";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace hopline
