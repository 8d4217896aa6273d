/*
 * Moves each coin between activeCoins, those lying on the course, and coinPool, those hidden for
 * reuse. CreateLevelCoins pools what is left and lays new coins through CreatePath and GetCoin,
 * which builds a coin only when the pool has none of that type. A pick-up comes back through
 * PoolCoin, which pays and shows the effect before hiding the coin, whereas PoolAllCoins hides
 * coins without paying.
 */
#include "course/CoinManager.h"

#include <algorithm>

#include "course/Coin.h"
#include "course/CoinPath.h"
#include "course/CourseLooks.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/spline/SplineComputer.h"
#include "progression/ProgressionServices.h"

namespace hopline {
namespace {

// All coins turn together at this many degrees per second.
constexpr float kSpinSpeed = 120;
// The coin's pick-up reach, and its disc.
constexpr float kCoinRadius = 0.45f;
constexpr float kDiscRadius = 0.35f;
constexpr float kDiscThickness = 0.08f;
// The pick-up effects used in turn.
constexpr int kEffectCount = 4;

Coin* MakeCoin(platform::Scene& scene, platform::Transform* parent, CoinType type) {
    platform::GameObject* object = scene.CreateGameObject("Coin", parent);
    // Inactive from the start: GetCoin switches a coin on when it hands it out, and the templates
    // are left hidden.
    object->SetActive(false);
    auto* reach = object->AddComponent<platform::SphereCollider>();
    reach->SetRadius(kCoinRadius);
    reach->SetIsTrigger(true);
    // The disc stands up facing the camera; it spins about the vertical.
    platform::GameObject* gold = scene.CreateGameObject("Gold", object->transform());
    // The tilt sits on the disc and the spin on its parent, because Update overwrites the parent's
    // whole rotation and would wipe out a tilt kept there.
    platform::GameObject* disc = scene.CreateGameObject("Disc", gold->transform());
    disc->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* look = disc->AddComponent<platform::MeshRenderer>(platform::Mesh::Cylinder(kDiscRadius, kDiscThickness),
                                                            CourseLooks::CoinLook(static_cast<int>(type)));
    look->castShadows = false;
    auto* coin = object->AddComponent<Coin>();
    coin->type = type;
    coin->goldTransform = gold->transform();
    return coin;
}

}  // namespace

void CoinManager::Awake() {
    if (instance && instance.Get() != this) {
        scene()->Destroy(gameObject());
        return;
    }
    instance = this;
}

void CoinManager::OnDestroy() {
    // A rejected duplicate must not clear the pointer to the manager in use.
    if (instance.Get() == this) instance = nullptr;
}

void CoinManager::MakeTemplates() {
    for (CoinType type : {CoinType::type1, CoinType::type2, CoinType::type3})
        coinTemplates.push_back(MakeCoin(*scene(), transform(), type));
    for (int i = 0; i < kEffectCount; ++i) {
        platform::GameObject* holder = scene()->CreateGameObject("CoinCollected", transform());
        auto* effect = holder->AddComponent<platform::ParticleSystem>();
        effect->startColor = {1, 0.85f, 0.2f, 1};
        effect->endColor = {1, 0.85f, 0.2f, 0};
        // With no loop and no rate, particles come only from the Emit call on a pick-up.
        effect->loop = false;
        effect->rate = 0;
        effect->duration = 0.3f;
        coinCollectedParticles.push_back(effect);
    }
}

void CoinManager::Update() {
    // One shared angle keeps coins in step, even one just taken from the pool.
    rotateValue += platform::Time::deltaTime() * kSpinSpeed;
    for (Coin* coin : activeCoins)
        if (coin->goldTransform) coin->goldTransform->SetLocalEulerAngles({0, rotateValue, 0});
}

void CoinManager::CreateLevelCoins() {
    collectedCoinCountInOneLevel = 0;
    PoolAllCoins();
    for (CoinPath* path : scene()->FindObjectsOfType<CoinPath>()) CreatePath(*path);
}

// A 10-unit curve with a spacing of 3 gets coins at 0, 3, 6 and 9; a path without a curve gets
// none.
void CoinManager::CreatePath(const CoinPath& path) {
    const platform::SplineComputer* curve = path.GetComputer();
    if (!curve) return;
    // The first coin lies at the start; the last at most one spacing before the end.
    for (float t = 0; t < 1; t = curve->Travel(t, path.coinDisance))
        GetCoin(path.coinType)->transform()->SetPosition(curve->EvaluatePosition(t));
}

Coin* CoinManager::GetCoin(CoinType type) {
    auto pooled = std::find_if(coinPool.begin(), coinPool.end(), [type](Coin* c) { return c->type == type; });
    if (pooled != coinPool.end()) {
        Coin* coin = *pooled;
        coinPool.erase(pooled);
        coin->gameObject()->SetActive(true);
        activeCoins.push_back(coin);
        return coin;
    }
    auto model = std::find_if(coinTemplates.begin(), coinTemplates.end(), [type](Coin* c) { return c->type == type; });
    // The template only supplies the type here; the new coin is built from scratch.
    Coin* coin = MakeCoin(*scene(), transform(), model != coinTemplates.end() ? (*model)->type : type);
    coin->gameObject()->SetActive(true);
    activeCoins.push_back(coin);
    return coin;
}

void CoinManager::PoolCoin(Coin* coin) {
    // Only a coin still in activeCoins is paid, so a second report of the same pick-up earns
    // nothing.
    if (!coin || std::find(activeCoins.begin(), activeCoins.end(), coin) == activeCoins.end()) return;
    PlayCoinCollectedParticle(coin->goldTransform ? coin->goldTransform->position() : coin->transform()->position());
    std::erase(activeCoins, coin);
    Hide(coin);
}

void CoinManager::PoolAllCoins() {
    // Hide adds to coinPool but leaves activeCoins alone, so the list can be walked here and
    // emptied afterwards.
    for (Coin* coin : activeCoins) Hide(coin);
    activeCoins.clear();
}

void CoinManager::Hide(Coin* coin) {
    coin->gameObject()->SetActive(false);
    coinPool.push_back(coin);
}

void CoinManager::PlayCoinCollectedParticle(const glm::vec3& pos) {
    collectedCoinCountInOneLevel += 1;
    // The level's own count rises even with no race to receive the gold.
    if (ProgressionServices::Race* race = ProgressionServices::race) race->SetGoldCount(race->GoldCount() + 1);
    if (coinCollectedParticles.empty()) return;
    // Effects take turns, so pick-ups in quick succession burst from different ones: with four
    // effects, index 5 uses effect 1.
    platform::ParticleSystem* effect =
        coinCollectedParticles[coinColelctedParticleIndex % static_cast<int>(coinCollectedParticles.size())];
    effect->gameObject()->SetActive(true);
    effect->transform()->SetPosition(pos);
    effect->Emit(12);
    _particleSystem = effect;
    coinColelctedParticleIndex += 1;
}

}  // namespace hopline
