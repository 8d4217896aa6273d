#pragma once

namespace hopline::platform {
class GameObject;
}

namespace hopline {

// Draws the gadget an element object carries: the swing's arm and bar, a zipline's cable, a ladder's rails and
// rungs, a pole, a rope's anchor beam and an air-boots pad. The parts are children of the moving pieces, so a bar
// is drawn where it swings. An element that is no gadget is left as it is.
class GadgetLooks {
public:
    static void Dress(platform::GameObject& element);
};

}  // namespace hopline
