/*
 * Turns the racer to the exit direction even when no target is set; only the move depends on one.
 */
#include "course/Teleport.h"

#include "movement/Controller.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace hopline {

void Teleport::TeleportPlayer(Controller* player) const {
    player->SetMoveDirection(exitDirection);
    if (auto* target = teleportPosition.Get()) player->GetRigidbody()->SetPosition(target->transform()->position());
}

}  // namespace hopline
