#include "movement/Controller.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "progression/AILevels.h"
#include "core/GameManager.h"
#include "course/Level.h"
#include "course/LevelFinish.h"
#include "course/PlatformBase.h"
#include "movement/CharacterBase.h"
#include "movement/IAIDriver.h"
#include "movement/IStopControl.h"
#include "movement/JumpManager.h"
#include "movement/RacerServices.h"
#include "movement/StateManager.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "presentation/BasicRoutineHandler.h"
#include "progression/RemoteConfigController.h"
#include "progression/Values.h"

namespace hopline {

using platform::ForceMode;
using platform::Time;

namespace {

// How fast the forward speed follows its target: the share of the gap closed per second of physics.
constexpr float SpeedEasing = 3.3f;

}  // namespace

// ---- Life of the racer object ----

void Controller::Awake() {
    playerState = PlayerState::OnGround;
    rigid = GetComponent<platform::Rigidbody>();
    coll = GetComponent<platform::CapsuleCollider>();
    stateManager = GetComponent<StateManager>();
    jumpManager = GetComponent<JumpManager>();
    aiPlayer = GetComponent<IAIDriver>();
    controls = gameObject()->GetComponents<IStopControl>();
}

void Controller::Start() {
    isAIPlayer = aiPlayer != nullptr;
    // The player's racer can double-jump from the start; an AI racer only when its driver allows it.
    doubleJump = !isAIPlayer;
    GameManager::StartSearchingEvent.Subscribe(this, &Controller::UpdateCharacter);
    GameManager::LevelCreatedEvent.Subscribe(this, &Controller::OnLevelCreated);
    GameManager::GameStartedEvent.Subscribe(this, &Controller::OnGameStarted);
    GameManager::GameFinishedEvent.Subscribe(this, &Controller::OnGameFinished);
    _subscribed = true;
    auto setUp = [racer = platform::Ref<Controller>(this)] {
        if (!racer) return;
        racer->UpdateCharacter();
        racer->UpdatePlayerPosition();
    };
    if (auto* handler = BasicRoutineHandler::Instance.Get()) {
        handler->WaitForEndOfFrame(setUp);
    } else {
        setUp();
    }
}

void Controller::OnDestroy() {
    if (!_subscribed) return;
    GameManager::StartSearchingEvent.Unsubscribe(this, &Controller::UpdateCharacter);
    GameManager::LevelCreatedEvent.Unsubscribe(this, &Controller::OnLevelCreated);
    GameManager::GameStartedEvent.Unsubscribe(this, &Controller::OnGameStarted);
    GameManager::GameFinishedEvent.Unsubscribe(this, &Controller::OnGameFinished);
    _subscribed = false;
}

// ---- Every frame and every physics step ----

void Controller::Update() {
    if (!isGamePlaying) return;
    if (!isAIPlayer) {
        auto press = platform::Input::PressBegan();
        // A press inside the advert banner strip at the bottom of the screen is not a jump.
        if (press && press->y >= Values::BannerHeight) Jump();
    }
    if (stateManager) stateManager->UpdatePlayerState();
    if (isAIPlayer && aiPlayer) aiPlayer->MyUpdate();
    FeedAnimator();
}

void Controller::FeedAnimator() {
    const glm::vec3 velocity = rigid->velocity();
    // The run animation never freezes at a standstill.
    SetAnimFloat("SpeedMultiplier", velocity.x == 0 ? 1.0f : std::fabs(velocity.x / moveSpeed));
    if (auto* model = activeCharacter.Get()) {
        model->SetStepState(playerState == PlayerState::OnGround && velocity.x != 0);
        model->SetSlideState(false);
        model->SetSlideState(GetAnimBool("isSliding"));
    }
    // Gadgets turn the model themselves in their states.
    if (IsRunningState(playerState)) UpdateRotation();
    SetAnimFloat("YVelocity", velocity.y);
    if (auto* model = activeCharacter.Get()) model->SetIconsDirection({1, 0, 0});
}

void Controller::FixedUpdate() {
    if (!isGamePlaying) return;
    if (moveForceDisabled) {
        rigid->AddForce({0, -disabledGravity, 0}, ForceMode::Force);
        return;
    }
    if (IsRunningState(playerState)) {
        RunStep(Time::deltaTime(), GetGravity());
    } else if (playerState == PlayerState::OnZipline || playerState == PlayerState::OnLadder) {
        rigid->SetVelocity(moveDirection * moveSpeed * speedMultiplier);
    }
}

void Controller::RunStep(float timeStep, float pull) {
    rigid->AddForce({0, -pull, 0}, ForceMode::Force);
    const float target = moveDirection.x * moveSpeed * speedMultiplier;
    const glm::vec3 velocity = rigid->velocity();
    const float t = std::clamp(timeStep * SpeedEasing, 0.0f, 1.0f);
    // Only the x part of the target drives the body; the racer stays in the course plane.
    rigid->SetVelocity({velocity.x + (target - velocity.x) * t, velocity.y, 0});
}

float Controller::GetGravity() const {
    if (playerState != PlayerState::ClimbingDown) return gravity;
    return climbGravity + 2 * (Time::time() - climbTime) * climbGravity;
}

// ---- Race life ----

void Controller::SetActivePlayer() {
    isPlayerActive = true;
    if (auto* model = Model()) model->gameObject()->SetActive(true);
    ShowName(true);
}

// The name floats over the racer's body rather than its model, so it is shown and hidden with the model.
void Controller::ShowName(bool shown) {
    if (auto* label = nameField.Get()) label->gameObject()->SetActive(shown);
}

void Controller::DeActivePlayer() {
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
    if (!aiPlayer) {
        platform::Log::Warning("ai player script is null");
        return;
    }
    aiPlayer->SetAIHardnessLevel(value);
}

void Controller::OnLevelCreated(Level* currentLevel) {
    if (!isPlayerActive || !currentLevel) return;
    ResetPlayer();
    rigid->SetCollisionDetectionMode(platform::CollisionDetectionMode::Discrete);
    rigid->SetIsKinematic(true);
    moveDirection = currentLevel->startDirection;
    UpdateRotation();
    playerState = PlayerState::OnGround;
    PlayAnim("Idle", 0, 0);
    // Every racer stands turned the same way during the countdown.
    if (auto* model = Model()) model->SetEulerAngles({0, 90, 0});
}

void Controller::OnGameStarted(Level* currentLevel) {
    if (!isPlayerActive || !currentLevel) return;
    rigid->SetIsKinematic(false);
    rigid->SetCollisionDetectionMode(platform::CollisionDetectionMode::Continuous);
    isGamePlaying = true;
    SetAnimTrigger("Start");
    if (moveDirection != currentLevel->startDirection) moveDirection = currentLevel->startDirection;
    TakeMarkerColour();
}

// ---- Character set-up ----

void Controller::UpdateCharacter() {
    int id = 0;
    if (!isAIPlayer && RacerServices::store) {
        id = RacerServices::store->CharacterInUse();
    } else if (isAIPlayer && RacerServices::opponentLooks) {
        id = RacerServices::opponentLooks->GetCharacterId();
    }
    if (characters.empty()) return;
    if (id < 0 || id >= static_cast<int>(characters.size())) {
        platform::Log::Warning("character id {} is not among the {} models of racer '{}'; the first one is shown", id,
                               characters.size(), name());
        id = 0;
    }
    activeCharacterTypeId = id;
    activeCharacterId = id;
    for (auto& model : characters)
        if (auto* m = model.Get()) m->SetDisableCharacter();
    activeCharacter = characters[id];
    if (auto* model = activeCharacter.Get()) {
        model->SetActiveCharacter(playerMaterial);
        currentAnim = model->GetAnim();
    }
    if (!isAIPlayer && RacerServices::store && playerMaterial) {
        playerMaterial->mainTexture = RacerServices::store->TshirtInUse();
    }
    TakeMarkerColour();
}

void Controller::TakeMarkerColour() {
    if (RacerServices::opponentLooks && playerMaterial) {
        playerColor = RacerServices::opponentLooks->GetColorOfTexture(playerMaterial->mainTexture);
    }
}

// ---- Reset ----

void Controller::ResetPlayer() {
    for (IStopControl* control : controls) control->StopControl();
    StopAllCoroutines();
    ResetAnimation();
    DisableRankMarks();
    ResetVelocity();
    transform()->SetRotation(glm::quat(1, 0, 0, 0));
    if (auto* model = Model()) model->SetEulerAngles({0, model->eulerAngles().y, 0});
    playerState = PlayerState::OnGround;
    ResetAreaForce();
    if (auto* model = activeCharacter.Get()) {
        model->SetStepState(false);
        model->SetSlideState(false);
    }
    if (auto* effect = dieFx.Get()) effect->SetActive(false);
    UpdatePlayerPosition();
    speedMultiplier = 1;
    currentLapCount = 0;
    currentCoinCout = 0;
    isGamePlaying = false;
    moveForceDisabled = false;
    doubleJumped = false;
    wallDirectionUpdate = false;
    canInteraction = true;
}

void Controller::ResetAnimation() {
    SetAnimFloat("JumpType", 0);
    for (const char* flag : {"OnGround", "OnWall", "isJumped", "OnZipline", "isSliding", "OnPole", "OnLadder", "OnRope",
                             "OnSwing", "isFlipPlatform"})
        SetAnimBool(flag, false);
    SetAnimTrigger("Finish");
}

void Controller::DisableRankMarks() {
    if (auto* model = activeCharacter.Get()) {
        model->SetCrownState(false);
        model->SetSkullState(false);
        model->SetRankState(false);
    }
}

// ---- Laps, ranks and the end of the racer's race ----

void Controller::OnLapFinished(LevelFinish* levelFinish) {
    currentLapCount += 1;
    LapFinishedEvent.Invoke(this);
    auto* manager = GameManager::Instance.Get();
    if (!isAIPlayer && manager && RacerServices::raceScreens &&
        (manager->gameMode == GameMode::fixedLap || RemoteConfigController::ShowLapOnBR)) {
        RacerServices::raceScreens->SetLapCount(currentLapCount, manager->lapCount);
    }
    // The race manager may have ended this racer's race while handling the lap.
    if (isGamePlaying && levelFinish && levelFinish->IsTeleportFinish()) {
        MoveTo(levelFinish->GetTeleportPosition());
        moveDirection = levelFinish->GetTeleportDirection();
    }
}

void Controller::MoveTo(const glm::vec3& position) { rigid->SetPosition(position); }

void Controller::UpdateRank(int rank) {
    if (!isGamePlaying) return;
    playerRank = rank;
    auto* manager = GameManager::Instance.Get();
    if (!manager) return;
    const bool indicator = ShowIndicator();
    if (rank == 1 && indicator) {
        SetCrown();
    } else if (manager->gameMode == GameMode::battleRoyale && rank == manager->GetLivePlayerCount() && indicator) {
        SetSkull();
    } else {
        DisableRankMarks();
    }
    if (manager->gameMode != GameMode::battleRoyale || rank != manager->GetLivePlayerCount()) return;
    const bool notice = RacerServices::developer ? RacerServices::developer->ShowEliminatePlayer()
                                                 : RemoteConfigController::ShowEliminatePlayer;
    if (notice && RacerServices::raceScreens) {
        RacerServices::raceScreens->SetEliminatePlayer(playerID, playerName, playerColor);
    }
}

bool Controller::ShowIndicator() const {
    auto* manager = GameManager::Instance.Get();
    const bool bonus = manager && manager->IsInBonusMode();
    if (RacerServices::developer) return RacerServices::developer->ShowIndicator() && !bonus;
    const bool record = manager && manager->IsInRecordMode();
    return RemoteConfigController::IndicatorOn && !bonus && !record;
}

void Controller::SetCrown() {
    if (auto* model = activeCharacter.Get()) {
        model->SetCrownState(true);
        model->SetSkullState(false);
        model->SetRankState(false);
    }
}

void Controller::SetSkull() {
    if (auto* model = activeCharacter.Get()) {
        model->SetSkullState(true);
        model->SetCrownState(false);
        model->SetRankState(false);
    }
}

void Controller::FinishRace(bool winState) {
    if (!winState) {
        ResetPlayer();
        return;
    }
    if (RacerServices::raceScreens) RacerServices::raceScreens->HideEliminateNotice();
    ResetPlayer();
    SetAnimFloat("DanceType", RacerServices::store ? static_cast<float>(RacerServices::store->AnimationInUse()) : 0);
    SetAnimTrigger("Dance");
    // The winner faces the camera.
    if (auto* model = Model()) model->SetEulerAngles({0, 180, 0});
}

void Controller::FinishGame(bool isWinPlayer) { StartCoroutine(CoastToStop(isWinPlayer)); }

namespace {

float Heading(const glm::vec3& direction, const glm::vec3& velocity) {
    if (glm::length(direction) <= 0 || glm::length(velocity) <= 0) return 0;
    return glm::dot(glm::normalize(direction), glm::normalize(velocity));
}

}  // namespace

platform::Task Controller::CoastToStop(bool isWinPlayer) {
    co_await platform::WaitUntil([this] { return playerState == PlayerState::OnGround; });
    co_await platform::WaitForSeconds(platform::Random::Range(0.1f, 0.3f));
    float braking = platform::Random::Range(0.2f, 0.5f);
    // The racer slows down, but stops braking as soon as it moves backwards.
    float heading = Heading(moveDirection, rigid->velocity());
    while (braking > 0 && heading > 0) {
        rigid->SetVelocity(rigid->velocity() * 0.95f);
        heading = Heading(moveDirection, rigid->velocity());
        braking -= Time::deltaTime();
        co_await platform::WaitForEndOfFrame();
    }
    ResetPlayer();
    if (!isWinPlayer) {
        SetAnimFloat("CryType", static_cast<float>(platform::Random::Range(0, 1)));
        SetAnimTrigger("Cry");
    }
}

void Controller::Die() {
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
    auto* manager = GameManager::Instance.Get();
    if (isAIPlayer || !isPlayerActive || !manager || manager->IsInBonusMode() || manager->IsInRecordMode()) return;
    AILevels::Instance().RaceFinished(userScore);
    if (!RacerServices::analytics) return;
    if (userScore == 1) {
        RacerServices::analytics->GameWinEvent(manager->GetCurrentLevelID());
    } else {
        RacerServices::analytics->GameLoseEvent(manager->GetCurrentLevelID());
    }
}

// ---- State, direction and model pose ----

platform::Transform* Controller::Model() const { return currentAnim ? currentAnim->transform() : nullptr; }

void Controller::UpdateRotation(const glm::vec3& newDirection) {
    auto* model = Model();
    if (!model || glm::length(newDirection) <= 0) return;
    model->LookAt(model->position() + newDirection);
}

void Controller::SetAnimRotation(const glm::vec3& euler) {
    if (auto* model = Model()) model->SetLocalEulerAngles(euler);
}

glm::vec3 Controller::GetCamDirection() const {
    if (playerState == PlayerState::ClimbingUp || playerState == PlayerState::ClimbingDown) return -moveDirection;
    if (playerState == PlayerState::OnPole) return moveDirection * 1.5f;
    return moveDirection;
}

void Controller::UpdatePlayerPosition() {
    const float depth = (transform()->position() + glm::vec3(0, 0, 1) * zOffset).z;
    if (auto* model = Model()) {
        const glm::vec3 local = model->localPosition();
        model->SetLocalPosition({local.x, local.y, depth});
    }
    if (auto* effect = dieFx.Get()) {
        const glm::vec3 local = effect->transform()->localPosition();
        effect->transform()->SetLocalPosition({local.x, local.y, depth});
    }
}

void Controller::ResetAnimOffset() {
    if (auto* model = Model()) {
        const glm::vec3 local = model->localPosition();
        model->SetLocalPosition({local.x, local.y, zOffset * 0.2f});
    }
}

void Controller::SetLastPlatform(PlatformBase* usedPlaftorm) { lastPlatform = usedPlaftorm; }
PlatformBase* Controller::GetLastPlatform() const { return lastPlatform.Get(); }
void Controller::ResetLastPlatform() { lastPlatform = nullptr; }
void Controller::UpdateClimbTime() { climbTime = Time::time(); }

// ---- Speed factors and force areas ----

void Controller::SetSpeedMultiplier(float multiplier) {
    EndAreaBeforeSpeedChange();
    speedMultiplier = multiplier;
}

void Controller::UpdateSpeedMultiplier(float multiplier) {
    EndAreaBeforeSpeedChange();
    speedMultiplier *= multiplier;
}

// A speed change inside a force area ends the area's effect first, so its factors are never left behind.
void Controller::EndAreaBeforeSpeedChange() {
    if (!areaForceApplyed) return;
    platform::Log::Error("Errorrr");
    ResetAreaForce();
}

void Controller::ApplyAreaForce(float multiplier, float jumpMultiplier, bool wallDirection) {
    if (areaForceApplyed) return;
    SetAnimFloat("JumpType", 1);
    // No air jump inside an area.
    doubleJumped = true;
    areaSpeedMultiplier = multiplier;
    areaJumpMultiplier = jumpMultiplier;
    areaForceApplyed = true;
    wallDirectionUpdate = wallDirection;
    speedMultiplier *= multiplier;
    jumpPower *= jumpMultiplier;
}

void Controller::ResetAreaForce() {
    if (!areaForceApplyed) return;
    SetAnimFloat("JumpType", 0);
    areaForceApplyed = false;
    wallDirectionUpdate = false;
    speedMultiplier /= areaSpeedMultiplier;
    jumpPower /= areaJumpMultiplier;
}

// ---- Velocity and forces ----

void Controller::AddForce(const glm::vec3& forceDirection, ForceMode mode) {
    if (isGamePlaying) rigid->AddForce(forceDirection, mode);
}

void Controller::ResetVelocity() { rigid->SetVelocity({0, 0, 0}); }

void Controller::ResetXVelocity() {
    const glm::vec3 v = rigid->velocity();
    rigid->SetVelocity({0, v.y, v.z});
}

void Controller::ResetYVelocity() { rigid->SetVelocity({moveSpeed * moveDirection.x, 0, rigid->velocity().z}); }

void Controller::SetAfterMotionSpeed(float speed) {
    rigid->SetVelocity({moveDirection.x * moveSpeed * speed, 0, rigid->velocity().z});
}

void Controller::SetVelocityDirection(int direction) {
    const glm::vec3 v = rigid->velocity();
    rigid->SetVelocity({std::fabs(v.x) * static_cast<float>(direction), v.y, v.z});
}

void Controller::DisableMoveForce(float disabledGravityValue) {
    moveForceDisabled = true;
    disabledGravity = disabledGravityValue;
    moveDisabledTime = Time::time();
    // At most one wait for the ground runs per racer.
    StopCoroutine(_waitForGround);
    _waitForGround = StartCoroutine(WaitForGround());
}

platform::Task Controller::WaitForGround() {
    co_await platform::WaitUntil(
        [this] { return playerState != PlayerState::OnAir && Time::time() - moveDisabledTime > 0.1f; });
    moveForceDisabled = false;
}

void Controller::CheckStopped() {
    if (!coll) return;
    const glm::vec3 head = transform()->position() + glm::vec3(0, 1, 0) * (coll->height() / 2);
    const float length = transform()->localScale().x / 2 + 0.1f;
    if (glm::length(moveDirection) <= 0) return;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(head, glm::normalize(moveDirection), hit, length, groundLayerMask)) return;
    if (playerState != PlayerState::OnGround) return;
    // A racer standing against a wall jumps straight up instead of into it.
    ResetVelocity();
    platform::Log::Info("stopeed");
}

void Controller::CheckFirstTouch() {
    if (playerState != PlayerState::OnAir || Time::time() - lastJumpTime <= 0.2f) return;
    const glm::vec3 v = rigid->velocity();
    rigid->SetVelocity({v.x, v.y * 0.4f, v.z});
}

// ---- Jump support ----

bool Controller::Jump() { return jumpManager && jumpManager->Jump(); }

bool Controller::CanJump() const {
    if (playerState == PlayerState::OnZipline) return false;
    if (playerState == PlayerState::OnAir) return doubleJump && !doubleJumped;
    return true;
}

void Controller::TrampolineJump(const glm::vec3& jumpDirection) {
    if (!isGamePlaying) return;
    PlayAnim("Jump Start", 0, 0);
    TrampolineSimulate(jumpDirection);
}

void Controller::UpdateLastJumpTime() {
    // Inside a force area the next jump must wait a second longer.
    lastJumpTime = Time::time() + (areaForceApplyed ? 1.0f : 0.0f);
}

bool Controller::IsJumped() const { return Time::time() - lastJumpTime > 0.1f; }

// ---- Animation pass-throughs ----

void Controller::SetAnimBool(std::string_view animName, bool animState) {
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

void Controller::PlayAnim(std::string_view name, int layer, float time) {
    if (currentAnim) currentAnim->Play(name, layer, time);
}

// ---- Simulation hooks ----

void Controller::SimulatePhysics(float timeStep) {
    if (moveForceDisabled) {
        rigid->AddForce({0, -disabledGravity, 0}, ForceMode::Force);
        // The simulated racer has no wait for the ground.
        if (playerState != PlayerState::OnAir) moveForceDisabled = false;
        return;
    }
    // The wall-slide growth of the pull is not simulated.
    if (IsRunningState(playerState)) RunStep(timeStep, gravity);
}

void Controller::SimulateJump() { SimulateJumpWith(jumpPower); }

void Controller::SimulateSecondJump() { SimulateJumpWith(jumpPower * doubleJumpPower); }

void Controller::SimulateJumpWith(float power) {
    ResetYVelocity();
    CheckStopped();
    rigid->AddForce({0, power, 0}, ForceMode::Impulse);
    UpdateLastJumpTime();
}

void Controller::TrampolineSimulate(const glm::vec3& jumpDirection) {
    const glm::vec3 v = rigid->velocity();
    rigid->SetVelocity({v.x, 0, v.z});
    rigid->AddForce(jumpDirection, ForceMode::Impulse);
    lastJumpTime = Time::time();
}

void Controller::SwingJumpSimulate(const glm::vec3& force) {
    ResetVelocity();
    rigid->AddForce(force, ForceMode::Impulse);
    UpdateLastJumpTime();
}

void Controller::AddSimulationForce(const glm::vec3& force, ForceMode mode) { rigid->AddForce(force, mode); }

void Controller::DisableMoveForceSimulate(float disabledGravityValue) {
    disabledGravity = disabledGravityValue;
    moveForceDisabled = true;
}

void Controller::SetDefaultSpeed() { rigid->SetVelocity({moveSpeed * moveDirection.x, 0, rigid->velocity().z}); }

}  // namespace hopline
