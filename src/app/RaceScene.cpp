#include "app/RaceScene.h"

#include <algorithm>
#include <string>

#include "ai/AIPlayerNew.h"
#include "app/CoinsSlot.h"
#include "app/RaceLooks.h"
#include "core/GameManager.h"
#include "course/CoinManager.h"
#include "course/CourseLoader.h"
#include "movement/Controller.h"
#include "movement/RacerFactory.h"
#include "movement/RacerTuning.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/GradientBackground.h"
#include "platform/render/Light.h"
#include "platform/scene/Scene.h"
#include "presentation/BasicRoutineHandler.h"
#include "presentation/CameraFollower.h"
#include "presentation/FigureBuilder.h"
#include "presentation/FigureDesign.h"
#include "progression/RemoteConfigController.h"

namespace hopline {
namespace {

using platform::GameObject;

// The camera stands above the racer and looks slightly down, so the racer runs in the lower half of the
// picture with room above it for the climbs.
constexpr glm::vec3 kCameraEuler{5, 0, 0};
constexpr float kCameraHeight = 6;
// The racer runs left of the middle, so the player sees what comes.
constexpr float kCameraLookAhead = 2.5f;
constexpr float kCameraFieldOfView = 38;
// The sun shines from above the camera's left shoulder, so racers throw their shadows onto the course.
constexpr glm::vec3 kSunEuler{50, 30, 0};

// The four standard characters, then the special ones: a racer's character id is its place in this list.
const std::vector<FigureDesign>& Figures() {
    static const std::vector<FigureDesign> figures = [] {
        std::vector<FigureDesign> all = FigureDesign::Standard();
        const auto& special = FigureDesign::Special();
        all.insert(all.end(), special.begin(), special.end());
        return all;
    }();
    return figures;
}

RacerModelBuilder FigureModels() {
    return
        [](platform::Scene& scene, platform::Transform* parent, int characterIndex,
           std::shared_ptr<platform::Material> body, std::shared_ptr<const platform::AnimatorController> controller) {
            const auto& design = Figures()[static_cast<std::size_t>(characterIndex) % Figures().size()];
            return FigureBuilder::Build(scene, parent, design, std::move(body), std::move(controller));
        };
}

std::vector<Controller*> BuildRacers(platform::Scene& scene, const RaceSceneSettings& settings,
                                     const glm::vec3& start) {
    RacerSetup setup;
    setup.tuning = RacerTuning::Load(settings.dataFolder / "racer.json");
    setup.animator = RacerFactory::LoadAnimator(settings.dataFolder / "animators" / "racer.json");
    setup.position = start;
    // Without a window every character is a bare model, so a racer still takes the character it is given.
    if (settings.drawnFigures) setup.buildModel = FigureModels();
    setup.characterCount = static_cast<int>(Figures().size());
    std::vector<Controller*> racers;
    for (int i = 0; i < std::max(settings.racerCount, 1); ++i) {
        setup.index = i;
        setup.aiDriver = i > 0 ? RacerDriverMaker(&AIPlayerNew::AddTo) : nullptr;
        // The player's racer carries the nickname; the opponents take roster names when a race is searched for.
        setup.name = i == 0 ? GameManager::GetPlayerName() : "Opponent " + std::to_string(i);
        racers.push_back(RacerFactory::Create(scene, setup));
    }
    return racers;
}

CameraFollower* BuildCamera(platform::Scene& scene, Controller* player) {
    GameObject* object = scene.CreateGameObject("Main Camera");
    object->SetTag("MainCamera");
    object->transform()->SetEulerAngles(kCameraEuler);
    auto* camera = object->AddComponent<platform::Camera>();
    camera->fieldOfView = kCameraFieldOfView;
    auto* follower = object->AddComponent<CameraFollower>();
    follower->player = player;
    follower->height = kCameraHeight;
    follower->moveDistance = kCameraLookAhead;
    return follower;
}

platform::Light* BuildSun(platform::Scene& scene) {
    GameObject* object = scene.CreateGameObject("Sun");
    object->transform()->SetEulerAngles(kSunEuler);
    return object->AddComponent<platform::Light>();
}

}  // namespace

RaceScene BuildRaceScene(platform::Scene& scene, const RaceSceneSettings& settings) {
    if (!platform::PhysicsWorld::Of(&scene)) scene.AddSystem<platform::PhysicsWorld>(&scene);
    scene.CreateGameObject("Routines")->AddComponent<BasicRoutineHandler>();
    scene.CreateGameObject("Remote Config")->AddComponent<RemoteConfigController>();

    GameObject* coins = scene.CreateGameObject("Coins");
    coins->AddComponent<CoinManager>()->MakeTemplates();
    coins->AddComponent<CoinsSlot>();

    RaceScene race;
    GameObject* managers = scene.CreateGameObject("Game Manager");
    // Built inactive, so the race manager wakes with its courses and racers in place.
    managers->SetActive(false);
    race.game = managers->AddComponent<GameManager>();
    race.game->levels = CourseLoader::LoadFolder(settings.dataFolder / "courses");
    const glm::vec3 start = race.game->levels.empty() ? glm::vec3(0) : race.game->levels.front()->startPosition;
    race.racers = BuildRacers(scene, settings, start);
    race.game->players = race.racers;
    race.camera = BuildCamera(scene, race.racers.front());
    race.game->lightSource = BuildSun(scene);
    AddRaceLooks(scene, race, settings.dataFolder);
    managers->SetActive(true);
    return race;
}

}  // namespace hopline
