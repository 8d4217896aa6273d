/*
 * Hands an advert's continuation to the advert service, or runs it itself without one.
 */
#include "core/FinishServices.h"

#include <utility>

namespace hopline {

void FinishServices::ShowInterstitial(std::function<void()> closeCallback) {
    if (adverts) {
        adverts->showInterstitial(std::move(closeCallback));
        return;
    }
    if (closeCallback) closeCallback();
}

}  // namespace hopline
