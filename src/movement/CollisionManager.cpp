/*
 * Turns the racer's physics contacts into game effects by looking for course components on the
 * touched object. Entering a trigger runs three handlers in turn, race line, simple elements and
 * gadgets, and the first to answer true ends the search. Staying in a trigger takes the racer onto
 * ziplines, ladders and swings, while solid contacts deal with flip platforms and ramps. Effects
 * go through the shared RacerParts: pace, jumps and direction to the Controller, and longer rides
 * to the gadget's own control, which takes over from there.
 */
#include "movement/CollisionManager.h"

#include <glm/geometric.hpp>

#include "course/AirBootsPlatform.h"
#include "course/BreakForce.h"
#include "course/Coin.h"
#include "course/DirectionCheck.h"
#include "course/FlipPlatform.h"
#include "course/ForceArea.h"
#include "course/LadderExit.h"
#include "course/LadderPlatform.h"
#include "course/LevelFinish.h"
#include "course/PolePlatform.h"
#include "course/Ramp.h"
#include "course/Rope.h"
#include "course/RopeExit.h"
#include "course/SpeedArea.h"
#include "course/Swing.h"
#include "course/Teleport.h"
#include "course/Trampoline.h"
#include "course/Zipline.h"
#include "movement/AirBootsControl.h"
#include "movement/Controller.h"
#include "movement/LadderControl.h"
#include "movement/PoleControl.h"
#include "movement/RacerMoments.h"
#include "movement/RacerParts.h"
#include "movement/RootMotionManager.h"
#include "movement/RopeControl.h"
#include "movement/SwingControl.h"
#include "movement/ZiplineControl.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace hopline {

// Looked up at the time of contact because it sits on the current model's animator; null if there
// is no animator or it has no such component.
RootMotionManager* CollisionManager::ModelRootMotion() const {
    auto* anim = parts->control->GetCurrentAnim();
    return anim ? anim->GetComponent<RootMotionManager>() : nullptr;
}

// The racer reads the area's settings and changes its own pace and jump.
void CollisionManager::ApplyAreaForce(const ForceArea& area) {
    parts->control->ApplyAreaForce(area.speedMultiplier, area.jumpMultiplier, area.disableWallDirection);
}

// The racer takes the teleport's exit: a new place and running direction, its speed kept.
void CollisionManager::TeleportPlayer(const Teleport& teleport) {
    // The direction changes even when the teleport has no target; only the move depends on one.
    parts->control->SetMoveDirection(teleport.exitDirection);
    if (auto* target = teleport.teleportPosition.Get()) {
        parts->rigid->SetPosition(target->transform()->position());
    }
}

void CollisionManager::OnTriggerEnter(platform::Collider* other) {
    if (!parts || !other) return;
    platform::GameObject* object = other->gameObject();
    // A scripted climb is started or ended even while the racer is out of the race, and the dispatch goes on.
    if (object->CompareTag("RootMotion")) {
        if (auto* rootMotion = ModelRootMotion()) rootMotion->MotionCollision();
    }
    if (!parts->control->isGamePlaying) return;
    // Order matters for an object with several components: once a handler answers true, the later
    // ones never see it.
    if (EnterRaceLine(object) || EnterElement(object)) return;
    EnterGadget(object);
}

// The finish line, coins and direction checks.
bool CollisionManager::EnterRaceLine(platform::GameObject* other) {
    if (auto* finish = other->GetComponent<LevelFinish>()) {
        // Crossing the line backwards counts nothing and lets the later lines act.
        const glm::vec3 direction = parts->control->moveDirection;
        // The length test comes first because a zero vector cannot be normalised. With a finish
        // direction of (1, 0, 0), running at (-1, 0, 0) gives -1 and is not counted.
        if (glm::length(direction) > 0 && glm::dot(glm::normalize(direction), finish->GetFinishDirection()) > 0) {
            parts->control->OnLapFinished(finish);
            return true;
        }
    }
    // Computer racers leave coins in place, and for them the search goes on to the next component.
    if (auto* coin = other->GetComponent<Coin>(); coin && !parts->control->isAIPlayer) {
        parts->control->currentCoinCout += 1;
        // The count is raised and the coin pooled before the moment is announced, so listeners see
        // the new total.
        coin->PoolCoin();
        RacerMoments::Happened.Invoke(parts->control, RacerMoment::Coin);
        return true;
    }
    if (auto* check = other->GetComponent<DirectionCheck>()) {
        // A racer already running the right way is not handled here, which lets other components
        // on the same object act. On a zipline the direction is left alone.
        if (check->MoveDirection != parts->control->moveDirection &&
            parts->control->playerState != PlayerState::OnZipline) {
            parts->control->moveDirection = check->MoveDirection;
            return true;
        }
    }
    return false;
}

// Trampolines, areas, break forces, teleports.
bool CollisionManager::EnterElement(platform::GameObject* other) {
    // One launch per contact: not again on the same bounce.
    if (auto* trampoline = other->GetComponent<Trampoline>();
        trampoline && platform::Time::time() - parts->control->lastJumpTime > 0.1f) {
        // This kind of trampoline drops the racer's old motion and sets its own direction. It has
        // to happen before the jump, since resetting the velocity afterwards would wipe out the
        // launch.
        if (trampoline->disabledXVelocity) {
            parts->control->moveDirection = trampoline->GetMoveDirection();
            parts->control->UpdateState(PlayerState::OnAir);
            parts->control->ResetVelocity();
            parts->control->DisableMoveForce();
        }
        parts->control->TrampolineJump(trampoline->GetJumpDirection());
        RacerMoments::Happened.Invoke(parts->control, RacerMoment::Trampoline);
        return true;
    }
    if (auto* area = other->GetComponent<ForceArea>()) {
        ApplyAreaForce(*area);
        return true;
    }
    if (auto* breakForce = other->GetComponent<BreakForce>()) {
        // VelocityChange alters the speed directly, without regard to the body's mass.
        parts->control->AddForce(breakForce->GetBreakDirection(), platform::ForceMode::VelocityChange);
        return true;
    }
    return false;
}

// The gadgets taken on entering, their exits, and the last simple elements.
bool CollisionManager::EnterGadget(platform::GameObject* other) {
    // Read once, before any gadget changes it. Each gadget tests it so that a racer already riding
    // one is not started on it again.
    const PlayerState state = parts->control->playerState;
    if (auto* pole = other->GetComponent<PolePlatform>(); pole && state != PlayerState::OnPole) {
        // The contact counts as handled even if the racer has no control for the gadget; the same
        // holds for the other gadgets here.
        if (parts->poleControl) parts->poleControl->StartPole(pole);
        return true;
    }
    if (auto* rope = other->GetComponent<Rope>(); rope && state != PlayerState::OnRope) {
        // The touched rope chooses which rope is started, and that may be a different one from the
        // trigger's own.
        if (parts->ropeControl) parts->ropeControl->StartRope(rope->GetClosestRope(parts->control));
        return true;
    }
    // Exits act only on a racer who is on the matching gadget, so others pass through and the
    // search continues.
    if (other->GetComponent<RopeExit>() && state == PlayerState::OnRope) {
        if (parts->ropeControl) parts->ropeControl->ExitRope();
        return true;
    }
    if (other->GetComponent<LadderExit>() && state == PlayerState::OnLadder) {
        if (parts->ladderControl) parts->ladderControl->ExitLadder();
        return true;
    }
    if (auto* teleport = other->GetComponent<Teleport>()) {
        TeleportPlayer(*teleport);
        return true;
    }
    if (auto* speedArea = other->GetComponent<SpeedArea>()) {
        parts->control->UpdateSpeedMultiplier(speedArea->GetSpeedMultiplier());
        return true;
    }
    // StartAirBoots makes further checks of its own and may refuse the pad; the contact is still
    // treated as handled.
    if (auto* pad = other->GetComponent<AirBootsPlatform>(); pad && state != PlayerState::OnAirBoots) {
        if (parts->airBootsControl) parts->airBootsControl->StartAirBoots(pad);
        return true;
    }
    return false;
}

// Ziplines, ladders and swing bars take the racer on stay, so a racer the gadget refused on entering is taken as
// soon as the gadget accepts it, without leaving the volume.
void CollisionManager::OnTriggerStay(platform::Collider* other) {
    if (!parts->control || !other || !parts->control->isGamePlaying) return;
    platform::GameObject* object = other->gameObject();
    const PlayerState state = parts->control->playerState;
    // One branch at most runs per call, and the order of the chain decides which if an object
    // carries several components.
    if (auto* zipline = object->GetComponent<Zipline>(); zipline && state != PlayerState::OnZipline) {
        if (parts->ziplineControl) parts->ziplineControl->StartZipline(zipline);
    } else if (auto* ladder = object->GetComponent<LadderPlatform>(); ladder && state != PlayerState::OnLadder) {
        if (parts->ladderControl) parts->ladderControl->StartLadder(ladder);
    } else if (auto* swing = object->GetComponent<Swing>(); swing && state != PlayerState::OnSwing) {
        // The bar is started before the racer is attached, and also when the racer has no swing
        // control.
        swing->StartSwing();
        if (parts->swingControl) parts->swingControl->StartSwing(swing);
    } else if (auto* area = object->GetComponent<ForceArea>()) {
        // Passed on again for as long as the racer stays inside, not just on entering.
        ApplyAreaForce(*area);
    } else if (object->GetComponent<RopeExit>() && state == PlayerState::OnRope) {
        // Repeated from OnTriggerEnter for a racer who takes the rope when already inside the exit
        // volume and so gets no new enter call.
        if (parts->ropeControl) parts->ropeControl->ExitRope();
    }
}

void CollisionManager::OnCollisionEnter(const platform::Collision& collision) {
    if (!parts->control || !collision.gameObject || !parts->control->isGamePlaying) return;
    if (auto* flip = collision.gameObject->GetComponent<FlipPlatform>()) {
        parts->control->UpdateSpeedMultiplier(flip->GetSpeedMultipler());
        // A flip platform ends the handling here, so a ramp on the same object is not considered.
        return;
    }
    // Nothing sets OnRamp, so a ramp always turns the racer along its slope.
    if (auto* ramp = collision.gameObject->GetComponent<Ramp>();
        ramp && parts->control->playerState != PlayerState::OnRamp) {
        // Running follows the slope from this contact on; leaving the ramp does not restore the
        // earlier direction in OnCollisionExit.
        parts->control->moveDirection = ramp->GetRampDirection();
    }
}

void CollisionManager::OnCollisionExit(const platform::Collision& collision) {
    if (!parts->control || !collision.gameObject || !parts->control->isGamePlaying) return;
    // Undoes the factor of the contact's start.
    if (auto* flip = collision.gameObject->GetComponent<FlipPlatform>()) {
        // The reciprocal is passed, 0.5 for a platform factor of 2, so that factor must not be 0.
        parts->control->UpdateSpeedMultiplier(1 / flip->GetSpeedMultipler());
    }
}

}  // namespace hopline
