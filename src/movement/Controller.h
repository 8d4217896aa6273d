#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "movement/PlayerState.h"
#include "movement/RacerLooks.h"
#include "movement/RacerMotor.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "progression/GameMode.h"

namespace hopline::platform {
enum class ForceMode;
class Animator;
class AnimatorKey;
class CapsuleCollider;
class Rigidbody;
class Material;
class WorldText;
}  // namespace hopline::platform

namespace hopline {

class CharacterBase;
class IAIDriver;
class IStopControl;
class JumpManager;
class Level;
class LevelFinish;
class PlatformBase;
struct RacerParts;
class StateManager;

// The character controller of every racer, the player's and the AI's alike: the forward run along the moving
// direction, the racer's own gravity, jumps, states, speed factors, forward drive switched off while something
// throws the racer, laps, rank marks and the end-of-race sequences. It feeds the animator from the velocity.
class Controller : public platform::Component {
public:
    // Raised with the racer after its lap count has gone up.
    static inline platform::Event<Controller*> LapFinishedEvent;

    std::vector<platform::Ref<CharacterBase>> characters;
    platform::Ref<CharacterBase> activeCharacter;
    PlayerState playerState = PlayerState::OnGround;
    float gravity = 0;
    float climbGravity = 0;
    float moveSpeed = 0;
    float jumpPower = 0;
    float doubleJumpPower = 0;
    bool doubleJump = false;
    std::string playerName;
    int activeCharacterTypeId = 0;
    float zOffset = 0;
    platform::Ref<platform::GameObject> dieFx;
    float disabledGravity = 0;
    float climbTime = 0;
    float lastJumpTime = 0;
    float areaSpeedMultiplier = 1;
    float areaJumpMultiplier = 1;
    bool areaForceApplyed = false;
    bool wallDirectionUpdate = false;
    bool canInteraction = true;
    float speedMultiplier = 1;
    int currentLapCount = 0;
    int currentCoinCout = 0;
    int activeCharacterId = 0;
    bool moveForceDisabled = false;
    bool doubleJumped = false;
    bool isGamePlaying = false;
    bool isPlayerActive = false;
    std::shared_ptr<platform::Material> playerMaterial;
    glm::vec3 moveDirection{1, 0, 0};
    platform::Animator* currentAnim = nullptr;
    platform::Ref<PlatformBase> lastPlatform;
    platform::Ref<platform::WorldText> nameField;
    float moveDisabledTime = 0;
    bool isAIPlayer = false;
    int groundLayerMask = 0;
    int playerID = 0;
    glm::vec4 playerColor{1};
    int playerRank = 1;
    std::vector<glm::vec3> path;
    // The racer's body, collider, driver, gadget controls and sibling parts, shared by all of them.
    std::shared_ptr<const RacerParts> parts;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Race life.
    void SetActivePlayer();
    void DeActivePlayer();
    void SetStartDirection(const glm::vec3& direction);
    void SetPlayer(const std::string& playerNameString);
    void SetAIHardness(int value);
    void SetPlayerRank(int rank) { playerRank = rank; }
    int GetPlayerRank() const { return playerRank; }
    void SetInteractionState(bool state) { canInteraction = state; }
    bool GetInteractionState() const { return canInteraction; }
    // The character set-up: the model and t-shirt from the store, or the opponent's look, and the marker colour.
    void UpdateCharacter();
    void UpdateCharacterForTournament() { UpdateCharacter(); }
    bool IsPlayerAlive() const { return isGamePlaying; }
    // Running, or climbing over an obstacle while its body waits: either way the racer is still in the race.
    bool IsInRace() const { return isGamePlaying || IsClimbingOver(); }
    bool IsClimbingOver() const;
    bool PlayerIsActive() const { return isPlayerActive; }
    int GetLapCount() const { return currentLapCount; }
    const std::string& GetPlayerName() const { return playerName; }
    int GetActiveCharacterId() const { return activeCharacterId; }

    // Race events.
    void OnLevelCreated(Level* currentLevel);
    void OnGameStarted(Level* currentLevel);
    void OnGameFinished(GameMode gameMode, int userScore);

    // Laps, ranks and the end of the racer's race.
    void OnLapFinished(LevelFinish* levelFinish);
    void UpdateRank(int rank);
    void UpdatePlayerPath(const std::vector<glm::vec3>& newPath) { path = newPath; }
    bool ShowIndicator() const;
    void SetCrown();
    void SetSkull();
    void DisableRankMarks();
    void FinishRace(bool winState);
    void FinishGame(bool isWinPlayer);
    void Die();
    void ResetPlayer();

    // State, direction and model pose. The controller never checks a state change; the caller decides.
    void UpdateState(PlayerState newState) { playerState = newState; }
    PlayerState GetState() const { return playerState; }
    const glm::vec3& GetMoveDirection() const { return moveDirection; }
    void SetMoveDirection(const glm::vec3& newDirection) { moveDirection = newDirection; }
    void ReverseMoveDirection() { moveDirection = -moveDirection; }
    void UpdateRotation() { UpdateRotation(moveDirection); }
    void UpdateRotation(const glm::vec3& newDirection);
    void SetAnimRotation(const glm::vec3& euler);
    glm::vec3 GetCamDirection() const;
    float GetPlayerOffset() const { return zOffset; }
    void UpdatePlayerPosition();
    void ResetAnimOffset();
    void SetLastPlatform(PlatformBase* usedPlaftorm);
    PlatformBase* GetLastPlatform() const;
    void ResetLastPlatform();
    void UpdateClimbTime();
    platform::Rigidbody* GetRigidbody() const;
    platform::Animator* GetCurrentAnim() const { return currentAnim; }
    float GetMoveSpeed() const { return moveSpeed; }
    float GetSpeedMultiplier() const { return speedMultiplier; }
    // The downward pull of this step: growing the longer the racer slides down a wall.
    float GetGravity() const;

    // Speed factors and force areas.
    void SetSpeedMultiplier(float multiplier);
    void UpdateSpeedMultiplier(float multiplier);
    void ApplyAreaForce(float multiplier, float jumpMultiplier, bool wallDirection);
    void ResetAreaForce();
    bool IsAreaForceApplyed() const { return areaForceApplyed; }
    bool GetWallDirectionState() const { return wallDirectionUpdate; }

    // Velocity and forces.
    void AddForce(const glm::vec3& forceDirection, platform::ForceMode mode);
    void ResetVelocity();
    void ResetXVelocity();
    void ResetYVelocity();
    void SetAfterMotionSpeed(float speed);
    void SetVelocityDirection(int direction);
    void DisableMoveForce() { DisableMoveForce(gravity); }
    void DisableMoveForce(float disabledGravityValue);
    void CheckStopped();
    void CheckFirstTouch();

    // Jump support.
    bool Jump();
    bool CanJump() const;
    void TrampolineJump(const glm::vec3& jumpDirection);
    float GetJumpPower() const { return jumpPower; }
    float GetDoubleJumpPower() const { return doubleJumpPower; }
    bool GetDoubleJump() const { return doubleJump; }
    void SetDoubleJump(bool canDoubleJump) { doubleJump = canDoubleJump; }
    bool IsDoubleJumped() const { return doubleJumped; }
    void SetDoubleJumpState(bool newState) { doubleJumped = newState; }
    float GetLastJumpTime() const { return lastJumpTime; }
    void UpdateLastJumpTime();
    bool IsJumped() const;

    // Animation pass-throughs to the shown model's animator.
    void SetAnimBool(std::string_view animName, bool animState);
    void SetAnimInt(std::string_view animName, int animState);
    void SetAnimFloat(std::string_view animName, float animState);
    void SetAnimTrigger(std::string_view triggerName);
    bool GetAnimBool(std::string_view animName) const;
    void SetAnimBool(const platform::AnimatorKey& key, bool animState);
    void SetAnimFloat(const platform::AnimatorKey& key, float animState);
    bool GetAnimBool(const platform::AnimatorKey& key) const;
    void PlayAnim(std::string_view name, int layer, float time);
    void SetAnimPlay(std::string_view name, int layer, float time) { PlayAnim(name, layer, time); }

    // The movement simulation's hooks on its invisible racer; they never ask whether the racer is in a race.
    void SimulatePhysics(float timeStep);
    void SimulateJump();
    void SimulateSecondJump();
    void TrampolineSimulate(const glm::vec3& jumpDirection);
    void SwingJumpSimulate(const glm::vec3& force);
    void AddSimulationForce(const glm::vec3& force, platform::ForceMode mode);
    void DisableMoveForceSimulate(float disabledGravityValue);
    void DisableMoveForceSimulate() { DisableMoveForceSimulate(gravity); }
    void ResetDisabledForces() { moveForceDisabled = false; }
    void SetDefaultSpeed();

private:
    void ShowName(bool shown);
    platform::Task SetUpAtEndOfFrame();
    void TakeMarkerColour();
    void EndAreaBeforeSpeedChange();
    void MoveTo(const glm::vec3& position);
    void ResetAnimation();
    void EndClimbs();
    platform::Task CoastToStop(bool isWinPlayer);
    platform::Task HideDeathEffect();
    platform::Transform* Model() const;

    RacerMotor _motor{*this};
    RacerLooks _looks{*this};
    std::function<void()> _leaveRace;
};

}  // namespace hopline
