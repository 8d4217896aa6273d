/*
 * Passes swing queries on to the rotator found through the bar's parents, and answers with zeros
 * when there is none.
 */
#include "course/Swing.h"

#include "course/SwingRotate.h"
#include "platform/scene/GameObject.h"

namespace hopline {

void Swing::Start() { rotator = GetComponentInParent<SwingRotate>(); }

// Searches the parents until Start has cached the rotator, so earlier calls work too.
SwingRotate* Swing::Rotator() const { return rotator ? rotator.Get() : GetComponentInParent<SwingRotate>(); }

void Swing::StartSwing() {
    if (auto* r = Rotator(); r && !r->enabled()) r->SetEnabled(true);
}

float Swing::GetSwingPosition() const {
    auto* r = Rotator();
    return r ? r->GetSwingPosition() : 0;
}

SwingStopData Swing::GetStopData() const {
    auto* r = Rotator();
    return r ? r->StopDataFor(exitDirection.x) : SwingStopData{};
}

}  // namespace hopline
