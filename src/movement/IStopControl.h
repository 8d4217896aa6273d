#pragma once

namespace hopline {

// A racer-side gadget control that can end its ride at once (the controller's reset stops them all).
class IStopControl {
public:
    virtual ~IStopControl() = default;
    virtual void StopControl() = 0;
};

}  // namespace hopline
