#pragma once
#include <cstdint>
#include <memory>

#include "movement/PointerTaps.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace hopline {

class ITapSource;
struct RacerParts;

// The tap-driven racer's input: each frame it takes the tap of its source, if any, and turns it into a jump.
// The source is the player's device until another one (the player bot, recorded taps) is set.
class TapInput : public platform::Component {
public:
    // A racer took a tap from its source this frame, whatever it did with it: a replay keeps the player's.
    static inline platform::Event<TapInput*> TapTakenEvent;

    std::shared_ptr<const RacerParts> parts;

    // The source must outlive the racer or be replaced before it goes; none sets the device back.
    void SetSource(ITapSource* source) { _source = source ? source : &_device; }
    // Part of the racer's frame work, before its state is updated; a paused race does none, so the press that
    // resumes it is no jump.
    void TakeTaps();
    // The frames of the race in which this racer took its taps, paused frames left out: a tap's frame counted
    // in these stays the same however long the race was paused.
    std::int64_t RaceFrames() const { return _raceFrames; }

private:
    PointerTaps _device;
    ITapSource* _source = &_device;
    std::int64_t _raceFrames = 0;
};

}  // namespace hopline
