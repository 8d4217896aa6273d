/*
 * Moves a see-through capsule along a stored path in step with the player's race. Creating a level
 * picks the run, or none; starting the game takes the first player's tap input as the clock and
 * notes its frame; from then on each late update turns the frames since the start into a place
 * between two stored points. Run and clock must both be there, or the figure is not moved.
 */
#include "app/GhostRacer.h"

#include <algorithm>
#include <cmath>

#include "app/CourseHash.h"
#include "app/ReplayCourse.h"
#include "core/GameManager.h"
#include "course/CourseDefinition.h"
#include "movement/Controller.h"
#include "movement/TapInput.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace hopline {
namespace {

// Drawn a little behind the racers' plane, so the player's own racer stays in front of its ghost.
constexpr float kGhostDepth = 0.8f;
const platform::Color kGhostColour(0.55f, 0.8f, 1.0f, 0.35f);

}  // namespace

void GhostRacer::Awake() {
    platform::GameObject* figure = scene()->CreateGameObject("Ghost");
    auto* renderer = figure->AddComponent<platform::MeshRenderer>(
        platform::Mesh::Capsule(0.4f, 1.6f), platform::Material::Create(platform::ShaderKind::Unlit, kGhostColour));
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    _figure = figure;
    Show(false);
    GameManager::LevelCreatedEvent.Subscribe(this, &GhostRacer::OnLevelCreated);
    GameManager::GameStartedEvent.Subscribe(this, &GhostRacer::OnGameStarted);
}

// Mirrors the two subscriptions in Awake, so the events, which outlast this component, do not call
// into it once it is gone.
void GhostRacer::OnDestroy() {
    GameManager::LevelCreatedEvent.Unsubscribe(this, &GhostRacer::OnLevelCreated);
    GameManager::GameStartedEvent.Unsubscribe(this, &GhostRacer::OnGameStarted);
}

std::optional<Replay> GhostRacer::BestOnThisCourse() const {
    const GameManager* game = GameManager::Instance;
    // A course is only looked up when there is a game, so the check for a course below also covers
    // the later uses of the game.
    const CourseDefinition* course = game ? ReplayCourse::OfRace(*game) : nullptr;
    if (!store || !course) return std::nullopt;
    // A record attempt shows the ghost whatever the setting says; tournament and bonus games
    // refuse it even then.
    const bool wanted = game->isRecordMode || platform::PlayerPrefs::GetInt(SettingKey, 0) == 1;
    if (!wanted || game->isTournamentGame || game->isBonusMode) return std::nullopt;
    std::optional<Replay> best = store->Best(course->id);
    const platform::Result<std::string> hash =
        CourseHash(courseFolder / std::filesystem::path(course->file).filename());
    // A run recorded on a course file that has changed since would no longer fit the ground, so
    // differing hashes mean no ghost.
    if (!best || best->path.empty() || !hash || *hash != best->courseHash) return std::nullopt;
    return best;
}

void GhostRacer::OnLevelCreated(Level*) {
    _run = BestOnThisCourse();
    // Without a clock the late update does nothing, which keeps the new run hidden until the game
    // starts.
    _taps = nullptr;
    Show(false);
}

// The ghost keeps the player's clock: frames of the race, the paused ones left out.
void GhostRacer::OnGameStarted(Level*) {
    const GameManager* game = GameManager::Instance;
    if (!_run || !game || game->players.empty()) return;
    _taps = game->players.front()->GetComponent<TapInput>();
    // The count need not be zero at the start, so it is kept and subtracted later.
    _goFrame = _taps ? _taps->RaceFrames() : 0;
}

void GhostRacer::LateUpdate() {
    const TapInput* taps = _taps.Get();
    if (!_run || !taps) return;
    // With a stride of 6, 15 frames after the start give step 2.5: halfway between points 2 and 3.
    // A negative step is held at point 0 for the index.
    const float step = static_cast<float>(taps->RaceFrames() - _goFrame) / static_cast<float>(_run->pathStride);
    const auto index = static_cast<std::size_t>(std::max(step, 0.0f));
    // The run is over: its ghost is gone.
    if (index + 1 >= _run->path.size()) {
        Show(false);
        return;
    }
    const float t = step - static_cast<float>(index);
    const auto& [ax, ay] = _run->path[index];
    const auto& [bx, by] = _run->path[index + 1];
    // Stored coordinates are hundredths of a scene unit, so 250 becomes 2.5.
    const glm::vec2 at = glm::mix(glm::vec2(ax, ay), glm::vec2(bx, by), t) / 100.0f;
    _figure->transform()->SetPosition({at.x, at.y, kGhostDepth});
    Show(true);
}

void GhostRacer::Show(bool shown) {
    if (platform::GameObject* figure = _figure.Get()) figure->SetActive(shown);
}

}  // namespace hopline
