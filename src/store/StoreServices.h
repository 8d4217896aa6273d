#pragma once
#include <string>

#include "platform/scene/StaticState.h"

namespace hopline {

// The store's door to analytics; the analytics service puts itself in the slot, and an empty slot is skipped.
class StoreServices {
public:
    class Analytics {
    public:
        virtual ~Analytics() = default;
        virtual void StoreBuy(const std::string& itemType, int itemId) = 0;
        virtual void FreeGoldButtonClicked() = 0;
        virtual void FreeGoldButtonCompleted() = 0;
        virtual void FreeGoldButtonNewMarketCompleted() = 0;
        virtual void SocialMediaCharacterClicked() = 0;
    };

    static inline platform::Instance<Analytics> analytics;
};

}  // namespace hopline
