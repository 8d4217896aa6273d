/*
 * Gathers the components of one racer into a single set and gives the parts a shared pointer to
 * it. Link does one pass of lookups and then one pass of handing out, so no part receives a
 * half-filled set. It looks only once, so it has to run after the racer's components have been
 * added, and again if one is added or replaced.
 */
#include "movement/RacerParts.h"

#include "movement/AirBootsControl.h"
#include "movement/CollisionManager.h"
#include "movement/Controller.h"
#include "movement/IAIDriver.h"
#include "movement/IStopControl.h"
#include "movement/JumpManager.h"
#include "movement/LadderControl.h"
#include "movement/PoleControl.h"
#include "movement/RopeControl.h"
#include "movement/StateManager.h"
#include "movement/SwingControl.h"
#include "movement/TapInput.h"
#include "movement/ZiplineControl.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace hopline {

void RacerParts::Link(platform::GameObject& racer) {
    // The set points to the components without owning them, and lives as long as some part still
    // holds it.
    auto parts = std::make_shared<RacerParts>();
    parts->control = racer.GetComponent<Controller>();
    parts->stateManager = racer.GetComponent<StateManager>();
    parts->jumpManager = racer.GetComponent<JumpManager>();
    parts->collisionManager = racer.GetComponent<CollisionManager>();
    parts->taps = racer.GetComponent<TapInput>();
    parts->swingControl = racer.GetComponent<SwingControl>();
    parts->ropeControl = racer.GetComponent<RopeControl>();
    parts->poleControl = racer.GetComponent<PoleControl>();
    parts->ziplineControl = racer.GetComponent<ZiplineControl>();
    parts->ladderControl = racer.GetComponent<LadderControl>();
    parts->airBootsControl = racer.GetComponent<AirBootsControl>();
    parts->aiPlayer = racer.GetComponent<IAIDriver>();
    parts->rigid = racer.GetComponent<platform::Rigidbody>();
    parts->coll = racer.GetComponent<platform::CapsuleCollider>();
    // Collected by interface, so a new control that implements IStopControl joins the list without
    // a change here.
    parts->controls = racer.GetComponents<IStopControl>();
    // Parts get a read-only view of the same object, not a copy.
    std::shared_ptr<const RacerParts> shared = parts;
    // A racer may lack some parts, so each is checked before it is given the set. The driver in
    // aiPlayer is listed in the set but is not handed it.
    if (parts->control) parts->control->parts = shared;
    if (parts->stateManager) parts->stateManager->parts = shared;
    if (parts->jumpManager) parts->jumpManager->parts = shared;
    if (parts->collisionManager) parts->collisionManager->parts = shared;
    if (parts->taps) parts->taps->parts = shared;
    if (parts->swingControl) parts->swingControl->parts = shared;
    if (parts->ropeControl) parts->ropeControl->parts = shared;
    if (parts->poleControl) parts->poleControl->parts = shared;
    if (parts->ziplineControl) parts->ziplineControl->parts = shared;
    if (parts->ladderControl) parts->ladderControl->parts = shared;
    if (parts->airBootsControl) parts->airBootsControl->parts = shared;
}

}  // namespace hopline
