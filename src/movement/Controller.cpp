/*
 * Carries one racer, the player's or a computer's, from character set-up through countdown,
 * running, laps and finish. The race state, speed factors and flags live here, while physics calls
 * are handed to the motor and pose, marks and animator feeding to the looks. SetActivePlayer must
 * come first, because level creation and game start ignore an inactive racer. Level creation
 * resets and freezes the body, game start releases it and raises isGamePlaying, and ResetPlayer
 * lowers that flag again, which halts the frame and physics work. The simulation hooks at the end
 * reach the motor without asking for that flag.
 */
#include "movement/Controller.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "course/Level.h"
#include "course/LevelFinish.h"
#include "course/PlatformBase.h"
#include "movement/CharacterBase.h"
#include "movement/IAIDriver.h"
#include "movement/IStopControl.h"
#include "movement/JumpManager.h"
#include "movement/RacerLooks.h"
#include "movement/RacerMotor.h"
#include "movement/RacerParts.h"
#include "movement/RacerServices.h"
#include "movement/RootMotionManager.h"
#include "movement/StateManager.h"
#include "movement/TapInput.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "progression/RemoteConfigController.h"

namespace hopline {

using platform::ForceMode;
using platform::Time;

// ---- Life of the racer object ----

void Controller::Awake() { playerState = PlayerState::OnGround; }

void Controller::Start() {
    // The presence of a driver decides who controls the racer, so parts must be filled in before
    // Start runs.
    isAIPlayer = parts->aiPlayer != nullptr;
    // The player's racer can double-jump from the start; an AI racer only when its driver allows it.
    doubleJump = !isAIPlayer;
    // Follow hands back the function that ends the subscription. It is kept for OnDestroy and
    // stays empty when there was no race manager at this point.
    if (RacerServices::race) _leaveRace = RacerServices::race->Follow(*this);
    StartCoroutine(SetUpAtEndOfFrame());
}

platform::Task Controller::SetUpAtEndOfFrame() {
    // The model is picked only after the rest of the frame's work. Until then currentAnim may
    // still be null and animation calls have no effect.
    co_await platform::WaitForEndOfFrame();
    UpdateCharacter();
    UpdatePlayerPosition();
}

void Controller::OnDestroy() {
    if (_leaveRace) _leaveRace();
    _leaveRace = nullptr;
}

// ---- Every frame and every physics step ----

// A paused race (time scale 0) does no frame work: no tap, state change or computer racer's decision happens
// while it stands, so it resumes into the frames it would have run.
void Controller::Update() {
    if (!isGamePlaying || Time::timeScale() == 0) return;
    // Taps and the state update come before the AI decision, so the driver decides on this frame's
    // state, and the animator is fed last so that it sees the outcome of all three.
    if (!isAIPlayer && parts->taps) parts->taps->TakeTaps();
    if (parts->stateManager) parts->stateManager->UpdatePlayerState();
    if (isAIPlayer && parts->aiPlayer) parts->aiPlayer->MyUpdate();
    _looks.FeedAnimator();
}

void Controller::FixedUpdate() {
    if (isGamePlaying) _motor.Step(Time::deltaTime());
}

float Controller::GetGravity() const { return _motor.GetGravity(); }

// ---- Race life ----

void Controller::SetActivePlayer() {
    // OnLevelCreated, OnGameStarted and OnGameFinished return early while this flag is down.
    isPlayerActive = true;
    if (auto* model = Model()) model->gameObject()->SetActive(true);
    ShowName(true);
}

// The name floats over the racer's body rather than its model, so it is shown and hidden with the model.
void Controller::ShowName(bool shown) {
    if (auto* label = nameField.Get()) label->gameObject()->SetActive(shown);
}

void Controller::DeActivePlayer() {
    // Unlike ResetPlayer, this leaves velocity, coroutines and area factors as they are; it takes
    // the racer out of play and out of sight.
    isGamePlaying = false;
    isPlayerActive = false;
    if (auto* model = activeCharacter.Get()) model->gameObject()->SetActive(false);
    ShowName(false);
}

void Controller::SetStartDirection(const glm::vec3& direction) {
    UpdateRotation(direction);
    moveDirection = direction;
}

void Controller::SetPlayer(const std::string& playerNameString) {
    playerName = playerNameString;
    if (auto* label = nameField.Get()) label->SetText(playerName);
}

void Controller::SetAIHardness(int value) {
    // A racer without a driver, such as the player's, gets a warning and no change.
    if (!parts->aiPlayer) {
        platform::Log::Warning("ai player script is null");
        return;
    }
    parts->aiPlayer->SetAIHardnessLevel(value);
}

void Controller::OnLevelCreated(Level* currentLevel) {
    if (!isPlayerActive || !currentLevel) return;
    // The reset comes first because it overwrites rotation, state and animation, which the lines
    // below then set for the countdown.
    ResetPlayer();
    // Continuous detection is dropped before the body turns kinematic, and OnGameStarted undoes
    // the two in reverse order, so between them the body is not both at once.
    parts->rigid->SetCollisionDetectionMode(platform::CollisionDetectionMode::Discrete);
    parts->rigid->SetIsKinematic(true);
    moveDirection = currentLevel->startDirection;
    // The overload without an argument turns the racer along moveDirection, so the level's
    // direction has to be stored first.
    UpdateRotation();
    playerState = PlayerState::OnGround;
    PlayAnim("Idle", 0, 0);
    // Every racer stands turned the same way during the countdown.
    if (auto* model = Model()) model->SetEulerAngles({0, 90, 0});
}

void Controller::OnGameStarted(Level* currentLevel) {
    if (!isPlayerActive || !currentLevel) return;
    parts->rigid->SetIsKinematic(false);
    parts->rigid->SetCollisionDetectionMode(platform::CollisionDetectionMode::Continuous);
    isGamePlaying = true;
    SetAnimTrigger("Start");
    if (moveDirection != currentLevel->startDirection) moveDirection = currentLevel->startDirection;
    // Looked up again so that the marker matches the texture the material carries when the race
    // begins.
    TakeMarkerColour();
}

// ---- Character set-up ----

void Controller::UpdateCharacter() {
    // Stays 0, the first model, when the service that would name the character is absent.
    int id = 0;
    if (!isAIPlayer && RacerServices::store) {
        id = RacerServices::store->CharacterInUse();
    } else if (isAIPlayer && RacerServices::opponentLooks) {
        id = RacerServices::opponentLooks->GetCharacterId();
    }
    // Index 0 is the fallback below, so an empty list has to leave before it. The shirt and marker
    // colour are then left unchanged too.
    if (characters.empty()) return;
    // With four models the valid ids are 0 to 3; an id of 4 or -1 is logged and replaced by 0 for
    // this racer only, without being written back to the store.
    if (id < 0 || id >= static_cast<int>(characters.size())) {
        platform::Log::Warning("character id {} is not among the {} models of racer '{}'; the first one is shown", id,
                               characters.size(), name());
        id = 0;
    }
    activeCharacterTypeId = id;
    activeCharacterId = id;
    // All models are disabled before one is activated, so changing character does not leave the
    // earlier one active beside the new one.
    for (auto& model : characters)
        if (auto* m = model.Get()) m->SetDisableCharacter();
    activeCharacter = characters[id];
    if (auto* model = activeCharacter.Get()) {
        model->SetActiveCharacter(playerMaterial);
        // The animation pass-throughs act on currentAnim, so it has to change together with the
        // model.
        currentAnim = model->GetAnim();
    }
    if (!isAIPlayer && RacerServices::store && playerMaterial) {
        playerMaterial->mainTexture = RacerServices::store->TshirtInUse();
    }
    // Must follow the shirt change, because the colour is looked up from the material's current
    // texture.
    TakeMarkerColour();
}

void Controller::TakeMarkerColour() {
    if (RacerServices::opponentLooks && playerMaterial) {
        playerColor = RacerServices::opponentLooks->GetColorOfTexture(playerMaterial->mainTexture);
    }
}

// ---- Reset ----

void Controller::ResetPlayer() {
    // Gadget controls stop before the shared state is reset, so whatever they set on the way out
    // is overwritten below.
    for (IStopControl* control : parts->controls) control->StopControl();
    EndClimbs();
    // Ends a pending CoastToStop or HideDeathEffect. A caller that wants a coroutine to outlast
    // the reset must start it afterwards, as Die does.
    StopAllCoroutines();
    ResetAnimation();
    DisableRankMarks();
    ResetVelocity();
    // glm takes w first, so this is the identity rotation. The model below keeps its heading but
    // loses any tilt: angles of (20, 90, 10) become (0, 90, 0).
    transform()->SetRotation(glm::quat(1, 0, 0, 0));
    if (auto* model = Model()) model->SetEulerAngles({0, model->eulerAngles().y, 0});
    playerState = PlayerState::OnGround;
    // This is the only step of the reset that takes an area's factor back out of jumpPower;
    // skipping it would carry the changed jump into the next race.
    ResetAreaForce();
    if (auto* model = activeCharacter.Get()) {
        model->SetStepState(false);
        model->SetSlideState(false);
    }
    // The coroutine that would have hidden the effect was stopped above, so it has to be hidden
    // here.
    if (auto* effect = dieFx.Get()) effect->SetActive(false);
    UpdatePlayerPosition();
    // Must come after ResetAreaForce, which divides by the area's factor: the other way round, a
    // factor of 2 would leave the racer at 0.5.
    speedMultiplier = 1;
    currentLapCount = 0;
    currentCoinCout = 0;
    isGamePlaying = false;
    moveForceDisabled = false;
    doubleJumped = false;
    wallDirectionUpdate = false;
    canInteraction = true;
}

// Before the animator is sent back to idle: leaving the climb's state must not hand the racer back its run.
void Controller::EndClimbs() {
    // Goes through all models rather than just the shown one, and skips empty references.
    for (auto& model : characters)
        if (auto* climb = model ? model->GetComponent<RootMotionManager>() : nullptr) climb->CancelRootMotion();
}

bool Controller::IsClimbingOver() const {
    return std::any_of(characters.begin(), characters.end(), [](const platform::Ref<CharacterBase>& model) {
        auto* climb = model ? model->GetComponent<RootMotionManager>() : nullptr;
        return climb && climb->IsClimbing();
    });
}

void Controller::ResetAnimation() {
    SetAnimFloat("JumpType", 0);
    // A flag missing from this list would stay raised through the reset and into the next race.
    for (const char* flag : {"OnGround", "OnWall", "isJumped", "OnZipline", "isSliding", "OnPole", "OnLadder", "OnRope",
                             "OnSwing", "isFlipPlatform"})
        SetAnimBool(flag, false);
    SetAnimTrigger("Finish");
}

void Controller::DisableRankMarks() { _looks.ShowMarks(false, false); }

// ---- Laps, ranks and the end of the racer's race ----

void Controller::OnLapFinished(LevelFinish* levelFinish) {
    currentLapCount += 1;
    LapFinishedEvent.Invoke(this);
    auto* race = RacerServices::race.Get();
    // Only the player's laps reach the screen, and outside fixed-lap mode only when the remote
    // setting allows it. The count is already raised, so finishing the first of three laps passes
    // 1 and 3.
    if (!isAIPlayer && race && RacerServices::raceScreens &&
        (race->GetCurrentGameMode() == GameMode::fixedLap || RemoteConfigController::ShowLapOnBR)) {
        RacerServices::raceScreens->SetLapCount(currentLapCount, race->GetLapCount());
    }
    // The race manager may have ended this racer's race while handling the lap: it is out, or its finish has
    // begun and it no longer meets the course. A racer whose race is over has no next lap to be carried to, so it
    // stays by the line it crossed, where the camera and its celebration are.
    if (isGamePlaying && canInteraction && levelFinish && levelFinish->IsTeleportFinish()) {
        MoveTo(levelFinish->GetTeleportPosition());
        moveDirection = levelFinish->GetTeleportDirection();
    }
}

void Controller::MoveTo(const glm::vec3& position) { parts->rigid->SetPosition(position); }

void Controller::UpdateRank(int rank) {
    // A racer no longer running keeps the last rank it was given.
    if (!isGamePlaying) return;
    playerRank = rank;
    auto* race = RacerServices::race.Get();
    if (!race) return;
    const bool indicator = ShowIndicator();
    const bool battleRoyale = race->GetCurrentGameMode() == GameMode::battleRoyale;
    // The crown is tested first, so a sole survivor, who is both first and last, gets it instead
    // of the skull. With four alive, rank 1 gets the crown, rank 4 the skull in battle royale, and
    // ranks 2 and 3 neither. With indicators off, the last branch clears both marks.
    if (rank == 1 && indicator) {
        SetCrown();
    } else if (battleRoyale && rank == race->GetLivePlayerCount() && indicator) {
        SetSkull();
    } else {
        DisableRankMarks();
    }
    // The elimination notice has its own switch and can appear while the rank marks are turned
    // off.
    if (!battleRoyale || rank != race->GetLivePlayerCount()) return;
    const bool notice = RacerServices::developer ? RacerServices::developer->ShowEliminatePlayer()
                                                 : RemoteConfigController::ShowEliminatePlayer;
    if (notice && RacerServices::raceScreens) {
        RacerServices::raceScreens->SetEliminatePlayer(playerID, playerName, playerColor);
    }
}

bool Controller::ShowIndicator() const {
    auto* race = RacerServices::race.Get();
    const bool bonus = race && race->IsInBonusMode();
    // Developer settings, when present, replace the remote switch and also skip the record-mode
    // test; bonus mode hides the marks in both cases.
    if (RacerServices::developer) return RacerServices::developer->ShowIndicator() && !bonus;
    const bool record = race && race->IsInRecordMode();
    return RemoteConfigController::IndicatorOn && !bonus && !record;
}

void Controller::SetCrown() { _looks.ShowMarks(true, false); }

void Controller::SetSkull() { _looks.ShowMarks(false, true); }

void Controller::FinishRace(bool winState) {
    if (!winState) {
        // A racer that did not win is only reset and gets no animation of its own here.
        ResetPlayer();
        return;
    }
    if (RacerServices::raceScreens) RacerServices::raceScreens->HideEliminateNotice();
    // The dance has to follow the reset, which sets the Finish trigger and would otherwise act on
    // the dance.
    ResetPlayer();
    SetAnimFloat("DanceType", RacerServices::store ? static_cast<float>(RacerServices::store->AnimationInUse()) : 0);
    SetAnimTrigger("Dance");
    // The winner faces the camera.
    if (auto* model = Model()) model->SetEulerAngles({0, 180, 0});
}

// Returns at once and the racer stays in the race while it coasts. A ResetPlayer from elsewhere,
// for example through Die, cancels the rest of the sequence.
void Controller::FinishGame(bool isWinPlayer) { StartCoroutine(CoastToStop(isWinPlayer)); }

namespace {

// Cosine of the angle between running direction and velocity: direction (1, 0, 0) with velocity
// (3, 0, 4) gives 0.6, and a negative result means moving backwards. A zero vector cannot be
// normalized, so it yields 0, which also ends the braking loop.
float Heading(const glm::vec3& direction, const glm::vec3& velocity) {
    if (glm::length(direction) <= 0 || glm::length(velocity) <= 0) return 0;
    return glm::dot(glm::normalize(direction), glm::normalize(velocity));
}

}  // namespace

platform::Task Controller::CoastToStop(bool isWinPlayer) {
    // A racer caught in a jump or on a gadget first has to get back to the ground state.
    co_await platform::WaitUntil([this] { return playerState == PlayerState::OnGround; });
    // The racer is still in the race while it coasts (its AI still arms jumps and draws, it still meets the
    // course), so its pause and braking come from the simulation stream.
    co_await platform::WaitForSeconds(platform::Random::Range(0.1f, 0.3f));
    // This is a time budget in seconds, not a strength; the strength is the fixed factor in the
    // loop.
    float braking = platform::Random::Range(0.2f, 0.5f);
    // The racer slows down, but stops braking as soon as it moves backwards.
    float heading = Heading(moveDirection, parts->rigid->velocity());
    // Each running frame keeps 95 percent of the velocity, so 10 becomes 9.5 and then 9.025. The
    // loop ends when the budget is used up or the racer no longer moves forward, whichever is
    // first.
    while (braking > 0 && heading > 0) {
        // A paused race's frames brake nothing.
        if (Time::timeScale() > 0) parts->rigid->SetVelocity(parts->rigid->velocity() * 0.95f);
        heading = Heading(moveDirection, parts->rigid->velocity());
        braking -= Time::deltaTime();
        co_await platform::WaitForEndOfFrame();
    }
    // Here the racer leaves the race. The reset also stops this object's coroutines, so the crying
    // below is set in the same run with no further wait.
    ResetPlayer();
    if (!isWinPlayer) {
        // The racer is out of the race by now, so this draw comes from the Looks stream and leaves
        // the simulation stream untouched.
        SetAnimFloat("CryType", static_cast<float>(platform::Random::Looks().Range(0, 1)));
        SetAnimTrigger("Cry");
    }
}

void Controller::Die() {
    // The reset hides the death effect and stops coroutines, so it has to precede both the effect
    // and its timer.
    ResetPlayer();
    if (auto* model = Model()) model->gameObject()->SetActive(false);
    if (auto* effect = dieFx.Get()) {
        effect->SetActive(true);
        if (auto* particles = effect->GetComponent<platform::ParticleSystem>()) particles->Play();
    }
    StartCoroutine(HideDeathEffect());
}

platform::Task Controller::HideDeathEffect() {
    co_await platform::WaitForSeconds(2);
    if (auto* effect = dieFx.Get()) effect->SetActive(false);
}

void Controller::OnGameFinished(GameMode /*gameMode*/, int userScore) {
    auto* race = RacerServices::race.Get();
    // Only the player's own racer reports the result, and bonus and record runs are not reported
    // at all.
    if (isAIPlayer || !isPlayerActive || !race || race->IsInBonusMode() || race->IsInRecordMode()) return;
    race->PlayerRaceFinished(userScore);
    if (!RacerServices::analytics) return;
    // A value of 1 is logged as a win and any other value as a loss.
    if (userScore == 1) {
        RacerServices::analytics->GameWinEvent(race->GetCurrentLevelID());
    } else {
        RacerServices::analytics->GameLoseEvent(race->GetCurrentLevelID());
    }
}

// ---- State, direction and model pose ----

platform::Rigidbody* Controller::GetRigidbody() const { return parts ? parts->rigid : nullptr; }

platform::Transform* Controller::Model() const { return _looks.Model(); }

void Controller::UpdateRotation(const glm::vec3& newDirection) { _looks.UpdateRotation(newDirection); }

void Controller::SetAnimRotation(const glm::vec3& euler) { _looks.SetAnimRotation(euler); }

glm::vec3 Controller::GetCamDirection() const {
    // While climbing, the direction is turned round; on a pole it is lengthened, so (1, 0, 0)
    // becomes (1.5, 0, 0). Callers must not take the result for a unit vector.
    if (playerState == PlayerState::ClimbingUp || playerState == PlayerState::ClimbingDown) return -moveDirection;
    if (playerState == PlayerState::OnPole) return moveDirection * 1.5f;
    return moveDirection;
}

void Controller::UpdatePlayerPosition() { _looks.UpdatePlayerPosition(); }

void Controller::ResetAnimOffset() { _looks.ResetAnimOffset(); }

void Controller::SetLastPlatform(PlatformBase* usedPlaftorm) { lastPlatform = usedPlaftorm; }
PlatformBase* Controller::GetLastPlatform() const { return lastPlatform.Get(); }
void Controller::ResetLastPlatform() { lastPlatform = nullptr; }
void Controller::UpdateClimbTime() { climbTime = Time::time(); }

// ---- Speed factors and force areas ----

void Controller::SetSpeedMultiplier(float multiplier) {
    // With a base of 1 in an area of factor 2, setting 3 first goes back to 1 and then to 3.
    // Without this step, leaving the area would divide the new value down to 1.5.
    EndAreaBeforeSpeedChange();
    speedMultiplier = multiplier;
}

void Controller::UpdateSpeedMultiplier(float multiplier) {
    EndAreaBeforeSpeedChange();
    // Factors stack on what is already there: 1.5 followed by 2 gives 3.
    speedMultiplier *= multiplier;
}

// A speed change inside a force area ends the area's effect first, so its factors are never left behind.
void Controller::EndAreaBeforeSpeedChange() {
    if (!areaForceApplyed) return;
    platform::Log::Error("Errorrr");
    ResetAreaForce();
}

void Controller::ApplyAreaForce(float multiplier, float jumpMultiplier, bool wallDirection) {
    // Only one pair of factors is remembered, so a second area is ignored until the first has
    // ended; overwriting the pair would make the first impossible to undo.
    if (areaForceApplyed) return;
    SetAnimFloat("JumpType", 1);
    // No air jump inside an area.
    doubleJumped = true;
    areaSpeedMultiplier = multiplier;
    areaJumpMultiplier = jumpMultiplier;
    areaForceApplyed = true;
    wallDirectionUpdate = wallDirection;
    // Multiplied in rather than assigned, so that ResetAreaForce can divide the same factors out:
    // a jumpPower of 8 with factor 1.25 becomes 10 and returns to 8. Neither factor may be zero.
    speedMultiplier *= multiplier;
    jumpPower *= jumpMultiplier;
}

void Controller::ResetAreaForce() {
    // Makes repeated calls harmless, since a second division would shrink the values. The used-up
    // air jump is not handed back here.
    if (!areaForceApplyed) return;
    SetAnimFloat("JumpType", 0);
    areaForceApplyed = false;
    wallDirectionUpdate = false;
    speedMultiplier /= areaSpeedMultiplier;
    jumpPower /= areaJumpMultiplier;
}

// ---- Velocity and forces ----

void Controller::AddForce(const glm::vec3& forceDirection, ForceMode mode) {
    if (isGamePlaying) _motor.AddForce(forceDirection, mode);
}

void Controller::ResetVelocity() { _motor.ResetVelocity(); }

void Controller::ResetXVelocity() { _motor.ResetXVelocity(); }

void Controller::ResetYVelocity() { _motor.ResetYVelocity(); }

void Controller::SetAfterMotionSpeed(float speed) { _motor.SetAfterMotionSpeed(speed); }

void Controller::SetVelocityDirection(int direction) { _motor.SetVelocityDirection(direction); }

void Controller::DisableMoveForce(float disabledGravityValue) { _motor.DisableMoveForce(disabledGravityValue); }

void Controller::CheckStopped() { _motor.CheckStopped(); }

void Controller::CheckFirstTouch() { _motor.CheckFirstTouch(); }

// ---- Jump support ----

bool Controller::Jump() { return parts->jumpManager && parts->jumpManager->Jump(); }

bool Controller::CanJump() const {
    // On a zipline no jump is allowed; in the air only an unused double jump counts; the remaining
    // states all permit one.
    if (playerState == PlayerState::OnZipline) return false;
    if (playerState == PlayerState::OnAir) return doubleJump && !doubleJumped;
    return true;
}

void Controller::TrampolineJump(const glm::vec3& jumpDirection) {
    if (!isGamePlaying) return;
    PlayAnim("Jump Start", 0, 0);
    // The launch is a method of its own so that the simulation can use it without the animation or
    // the race check.
    TrampolineSimulate(jumpDirection);
}

void Controller::UpdateLastJumpTime() {
    // Inside a force area the next jump must wait a second longer.
    lastJumpTime = Time::time() + (areaForceApplyed ? 1.0f : 0.0f);
}

// True once more than 0.1 seconds have passed since the stored time. A jump at 10 counts from just
// after 10.1, but inside a force area 11 is stored and it counts only after 11.1.
bool Controller::IsJumped() const { return Time::time() - lastJumpTime > 0.1f; }

// ---- Animation pass-throughs ----

void Controller::SetAnimBool(std::string_view animName, bool animState) {
    // Without a chosen model the setters do nothing and the getters answer false; a value set then
    // is not kept for later.
    if (currentAnim) currentAnim->SetBool(animName, animState);
}

void Controller::SetAnimInt(std::string_view animName, int animState) {
    if (currentAnim) currentAnim->SetInteger(animName, animState);
}

void Controller::SetAnimFloat(std::string_view animName, float animState) {
    if (currentAnim) currentAnim->SetFloat(animName, animState);
}

void Controller::SetAnimTrigger(std::string_view triggerName) {
    if (currentAnim) currentAnim->SetTrigger(triggerName);
}

bool Controller::GetAnimBool(std::string_view animName) const { return currentAnim && currentAnim->GetBool(animName); }

void Controller::SetAnimBool(const platform::AnimatorKey& key, bool animState) {
    if (currentAnim) currentAnim->SetBool(key, animState);
}

void Controller::SetAnimFloat(const platform::AnimatorKey& key, float animState) {
    if (currentAnim) currentAnim->SetFloat(key, animState);
}

bool Controller::GetAnimBool(const platform::AnimatorKey& key) const {
    return currentAnim && currentAnim->GetBool(key);
}

void Controller::PlayAnim(std::string_view name, int layer, float time) {
    if (currentAnim) currentAnim->Play(name, layer, time);
}

// ---- Simulation hooks ----

void Controller::SimulatePhysics(float timeStep) { _motor.SimulatePhysics(timeStep); }

void Controller::SimulateJump() { _motor.SimulateJump(jumpPower); }

// doubleJumpPower is a factor on the normal jump: 10 with 0.8 launches with 8. An area's jump
// factor is already contained in jumpPower.
void Controller::SimulateSecondJump() { _motor.SimulateJump(jumpPower * doubleJumpPower); }

void Controller::TrampolineSimulate(const glm::vec3& jumpDirection) { _motor.TrampolineLaunch(jumpDirection); }

void Controller::SwingJumpSimulate(const glm::vec3& force) { _motor.SwingJumpSimulate(force); }

// The same motor call as AddForce, but without the isGamePlaying test, which would swallow the
// force for a racer outside a race.
void Controller::AddSimulationForce(const glm::vec3& force, ForceMode mode) { _motor.AddForce(force, mode); }

void Controller::DisableMoveForceSimulate(float disabledGravityValue) {
    // Writes the fields directly, whereas DisableMoveForce goes through the motor.
    // ResetDisabledForces or ResetPlayer lowers the flag again.
    disabledGravity = disabledGravityValue;
    moveForceDisabled = true;
}

// Makes the same motor call as ResetYVelocity; moveSpeed and speedMultiplier are not touched here.
void Controller::SetDefaultSpeed() { _motor.ResetYVelocity(); }

}  // namespace hopline
