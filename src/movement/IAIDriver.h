#pragma once

namespace hopline {

// What the controller asks of a computer racer's driver. The driver component beside the controller implements
// it; its presence is what makes the racer an AI racer.
class IAIDriver {
public:
    virtual ~IAIDriver() = default;
    // The driver's thinking for this frame; it may call the controller's Jump().
    virtual void MyUpdate() = 0;
    virtual void SetAIHardnessLevel(int value) = 0;
};

}  // namespace hopline
