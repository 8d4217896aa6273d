#include "movement/CollisionManager.h"

#include <glm/geometric.hpp>

#include "course/LevelFinish.h"
#include "movement/AirBootsControl.h"
#include "course/AirBootsPlatform.h"
#include "course/BreakForce.h"
#include "course/Coin.h"
#include "course/DirectionCheck.h"
#include "course/FlipPlatform.h"
#include "course/ForceArea.h"
#include "movement/LadderControl.h"
#include "course/LadderExit.h"
#include "course/LadderPlatform.h"
#include "movement/PoleControl.h"
#include "course/PolePlatform.h"
#include "course/Ramp.h"
#include "course/Rope.h"
#include "movement/RopeControl.h"
#include "course/RopeExit.h"
#include "course/SpeedArea.h"
#include "course/Swing.h"
#include "movement/SwingControl.h"
#include "course/Teleport.h"
#include "course/Trampoline.h"
#include "course/Zipline.h"
#include "movement/ZiplineControl.h"
#include "movement/Controller.h"
#include "platform/physics/ForceMode.h"
#include "movement/RootMotionManager.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace hopline {

void CollisionManager::Awake() {
    control = GetComponent<Controller>();
    ziplineControl = GetComponent<ZiplineControl>();
    poleControl = GetComponent<PoleControl>();
    ladderControl = GetComponent<LadderControl>();
    ropeControl = GetComponent<RopeControl>();
    swingControl = GetComponent<SwingControl>();
    airBootsControl = GetComponent<AirBootsControl>();
}

RootMotionManager* CollisionManager::ModelRootMotion() const {
    auto* anim = control->GetCurrentAnim();
    return anim ? anim->GetComponent<RootMotionManager>() : nullptr;
}

// The racer reads the area's settings and changes its own pace and jump.
void CollisionManager::ApplyAreaForce(const ForceArea& area) {
    control->ApplyAreaForce(area.speedMultiplier, area.jumpMultiplier, area.disableWallDirection);
}

// The racer takes the teleport's exit: a new place and running direction, its speed kept.
void CollisionManager::TeleportPlayer(const Teleport& teleport) {
    control->SetMoveDirection(teleport.exitDirection);
    if (auto* target = teleport.teleportPosition.Get()) {
        control->GetRigidbody()->SetPosition(target->transform()->position());
    }
}

void CollisionManager::OnTriggerEnter(platform::Collider* other) {
    if (!control || !other) return;
    platform::GameObject* object = other->gameObject();
    // A scripted climb is started or ended even while the racer is out of the race, and the dispatch goes on.
    if (object->CompareTag("RootMotion")) {
        if (auto* rootMotion = ModelRootMotion()) rootMotion->MotionCollision();
    }
    if (!control->isGamePlaying) return;
    if (EnterRaceLine(object) || EnterElement(object)) return;
    EnterGadget(object);
}

// The finish line, coins and direction checks.
bool CollisionManager::EnterRaceLine(platform::GameObject* other) {
    if (auto* finish = other->GetComponent<LevelFinish>()) {
        // Crossing the line backwards counts nothing and lets the later lines act.
        const glm::vec3 direction = control->moveDirection;
        if (glm::length(direction) > 0 && glm::dot(glm::normalize(direction), finish->GetFinishDirection()) > 0) {
            control->OnLapFinished(finish);
            return true;
        }
    }
    if (auto* coin = other->GetComponent<Coin>(); coin && !control->isAIPlayer) {
        control->currentCoinCout += 1;
        coin->PoolCoin();
        return true;
    }
    if (auto* check = other->GetComponent<DirectionCheck>()) {
        if (check->MoveDirection != control->moveDirection && control->playerState != PlayerState::OnZipline) {
            control->moveDirection = check->MoveDirection;
            return true;
        }
    }
    return false;
}

// Trampolines, areas, break forces, teleports.
bool CollisionManager::EnterElement(platform::GameObject* other) {
    // One launch per contact: not again on the same bounce.
    if (auto* trampoline = other->GetComponent<Trampoline>();
        trampoline && platform::Time::time() - control->lastJumpTime > 0.1f) {
        if (trampoline->disabledXVelocity) {
            control->moveDirection = trampoline->GetMoveDirection();
            control->UpdateState(PlayerState::OnAir);
            control->ResetVelocity();
            control->DisableMoveForce();
        }
        control->TrampolineJump(trampoline->GetJumpDirection());
        return true;
    }
    if (auto* area = other->GetComponent<ForceArea>()) {
        ApplyAreaForce(*area);
        return true;
    }
    if (auto* breakForce = other->GetComponent<BreakForce>()) {
        control->AddForce(breakForce->GetBreakDirection(), platform::ForceMode::VelocityChange);
        return true;
    }
    return false;
}

// The gadgets taken on entering, their exits, and the last simple elements.
bool CollisionManager::EnterGadget(platform::GameObject* other) {
    const PlayerState state = control->playerState;
    if (auto* pole = other->GetComponent<PolePlatform>(); pole && state != PlayerState::OnPole) {
        if (poleControl) poleControl->StartPole(pole);
        return true;
    }
    if (auto* rope = other->GetComponent<Rope>(); rope && state != PlayerState::OnRope) {
        if (ropeControl) ropeControl->StartRope(rope->GetClosestRope(control));
        return true;
    }
    if (other->GetComponent<RopeExit>() && state == PlayerState::OnRope) {
        if (ropeControl) ropeControl->ExitRope();
        return true;
    }
    if (other->GetComponent<LadderExit>() && state == PlayerState::OnLadder) {
        if (ladderControl) ladderControl->ExitLadder();
        return true;
    }
    if (auto* teleport = other->GetComponent<Teleport>()) {
        TeleportPlayer(*teleport);
        return true;
    }
    if (auto* speedArea = other->GetComponent<SpeedArea>()) {
        control->UpdateSpeedMultiplier(speedArea->GetSpeedMultiplier());
        return true;
    }
    if (auto* pad = other->GetComponent<AirBootsPlatform>(); pad && state != PlayerState::OnAirBoots) {
        if (airBootsControl) airBootsControl->StartAirBoots(pad);
        return true;
    }
    return false;
}

// Ziplines, ladders and swing bars take the racer on stay, so a racer the gadget refused on entering is taken as
// soon as the gadget accepts it, without leaving the volume.
void CollisionManager::OnTriggerStay(platform::Collider* other) {
    if (!control || !other || !control->isGamePlaying) return;
    platform::GameObject* object = other->gameObject();
    const PlayerState state = control->playerState;
    if (auto* zipline = object->GetComponent<Zipline>(); zipline && state != PlayerState::OnZipline) {
        if (ziplineControl) ziplineControl->StartZipline(zipline);
    } else if (auto* ladder = object->GetComponent<LadderPlatform>(); ladder && state != PlayerState::OnLadder) {
        if (ladderControl) ladderControl->StartLadder(ladder);
    } else if (auto* swing = object->GetComponent<Swing>(); swing && state != PlayerState::OnSwing) {
        swing->StartSwing();
        if (swingControl) swingControl->StartSwing(swing);
    } else if (auto* area = object->GetComponent<ForceArea>()) {
        ApplyAreaForce(*area);
    } else if (object->GetComponent<RopeExit>() && state == PlayerState::OnRope) {
        if (ropeControl) ropeControl->ExitRope();
    }
}

void CollisionManager::OnCollisionEnter(const platform::Collision& collision) {
    if (!control || !collision.gameObject || !control->isGamePlaying) return;
    if (auto* flip = collision.gameObject->GetComponent<FlipPlatform>()) {
        control->UpdateSpeedMultiplier(flip->GetSpeedMultipler());
        return;
    }
    // Nothing sets OnRamp, so a ramp always turns the racer along its slope.
    if (auto* ramp = collision.gameObject->GetComponent<Ramp>(); ramp && control->playerState != PlayerState::OnRamp) {
        control->moveDirection = ramp->GetRampDirection();
    }
}

void CollisionManager::OnCollisionExit(const platform::Collision& collision) {
    if (!control || !collision.gameObject || !control->isGamePlaying) return;
    // Undoes the factor of the contact's start.
    if (auto* flip = collision.gameObject->GetComponent<FlipPlatform>()) {
        control->UpdateSpeedMultiplier(1 / flip->GetSpeedMultipler());
    }
}

}  // namespace hopline
