#pragma once
#include <functional>

#include "platform/tween/Tween.h"

namespace hopline::platform {

// Tweens played one after another or together, as one tween. Tweens added to a sequence leave the frame
// loop's list and run only as its parts; their own delays shift them inside the sequence.
class TweenSequence : public Tween {
public:
    static TweenSequence Create();

    // After everything added so far.
    TweenSequence& Append(Tween tween);
    // Together with the last appended part.
    TweenSequence& Join(Tween tween);
    // At `atTime` seconds from the sequence's start.
    TweenSequence& Insert(float atTime, Tween tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);

private:
    using Tween::Tween;
};

}  // namespace hopline::platform
