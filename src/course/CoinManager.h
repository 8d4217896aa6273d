#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "course/CoinType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/StaticState.h"

namespace hopline::platform {
class ParticleSystem;
}

namespace hopline {

class Coin;
class CoinPath;

// Lays the shown coin layout of the course along its paths at every countdown, from a pool so coins are reused
// from race to race; pays one gold per coin collected and spins all coins together.
class CoinManager : public platform::Component {
public:
    static inline platform::Instance<CoinManager> instance;

    std::vector<Coin*> coinTemplates;
    std::vector<Coin*> coinPool;
    std::vector<Coin*> activeCoins;
    std::vector<platform::ParticleSystem*> coinCollectedParticles;
    int coinColelctedParticleIndex = 0;
    int collectedCoinCountInOneLevel = 0;
    float rotateValue = 0;
    platform::ParticleSystem* _particleSystem = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void CreateLevelCoins();
    void CreatePath(const CoinPath& path);
    Coin* GetCoin(CoinType type);
    void PoolCoin(Coin* coin);
    void PoolAllCoins();
    void PlayCoinCollectedParticle(const glm::vec3& pos);

    // Builds the three coin templates and the pick-up effects beside this manager.
    void MakeTemplates();

private:
    void Hide(Coin* coin);
};

}  // namespace hopline
