#pragma once
#include "platform/scene/Component.h"

namespace hopline {

class Controller;

// Keeps the racer's name over its shown model: the name stands over the model's head wherever the model goes
// (its lane, the curve of a climb) and shows only while the model does, so it leaves with an eliminated or
// hidden racer. Only looks: the body is never read or moved.
class RacerNameLabel : public platform::Component {
public:
    float overHead = 2.4f;  // above the model's feet

    void Start() override;
    void LateUpdate() override;

private:
    Controller* _racer = nullptr;
};

}  // namespace hopline
