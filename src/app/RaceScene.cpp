#include "app/RaceScene.h"

#include <algorithm>
#include <string>

#include "ai/AIPlayerNew.h"
#include "app/CoinsSlot.h"
#include "app/RaceLooks.h"
#include "core/GameManager.h"
#include "course/CoinManager.h"
#include "course/CourseFolder.h"
#include "course/CourseLoader.h"
#include "course/CourseLooks.h"
#include "movement/Controller.h"
#include "movement/RacerFactory.h"
#include "movement/RacerTuning.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneryBackdrop.h"
#include "platform/scene/Scene.h"
#include "presentation/BasicRoutineHandler.h"
#include "presentation/CameraFollower.h"
#include "presentation/FigureBuilder.h"
#include "presentation/FigureDesign.h"
#include "progression/CourseIds.h"
#include "progression/RemoteConfigController.h"

namespace hopline {
namespace {

using platform::GameObject;

// The camera stands well above the racer and looks down, so the racers' lanes open into a row, the horizon sits
// in the upper third and the racer runs below the middle with room above it for the climbs.
constexpr glm::vec3 kCameraEuler{14, 0, 0};
constexpr float kCameraHeight = 12;
// The racer runs near the left edge, so the player sees over two seconds of course ahead at run speed.
constexpr float kCameraLookAhead = 7;
constexpr float kCameraFieldOfView = 34;
// A tall window widens the lens to show at least this much of the course across.
constexpr float kCameraViewWidth = 18;
// Rock closes the world behind the start wall and under the course, so no edge of it shows.
constexpr float kStartWallBehindStart = 5;
constexpr float kCourseFloor = -16;
constexpr float kWorldReach = 150;
// The sun shines from above the camera's left shoulder, so racers throw their shadows onto the course.
constexpr glm::vec3 kSunEuler{50, 30, 0};

const std::vector<FigureDesign>& Figures() { return FigureDesign::All(); }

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
    follower->minViewWidth = kCameraViewWidth;
    return follower;
}

void AddRock(platform::Scene& scene, const glm::vec3& from, const glm::vec3& to) {
    GameObject* rock = scene.CreateGameObject("World Edge");
    rock->transform()->SetPosition((from + to) * 0.5f);
    rock->AddComponent<platform::MeshRenderer>(platform::Mesh::Box(to - from), CourseLooks::Surface(SurfaceLook::Side));
}

// The backdrop of hills and clouds, and rock behind the start and under the course.
void BuildScenery(platform::Scene& scene, const glm::vec3& start) {
    platform::SceneryLook look;
    look.fromX = start.x - kWorldReach;
    look.toX = start.x + 3 * kWorldReach;
    platform::SceneryBackdrop::Build(scene, look);
    const float edge = start.x - kStartWallBehindStart - 1;
    AddRock(scene, {edge - kWorldReach, kCourseFloor - 40, -6}, {edge - 1, start.y + 9, 6});
    AddRock(scene, {edge - kWorldReach, kCourseFloor - 40, -6}, {look.toX, kCourseFloor, 6});
}

platform::Light* BuildSun(platform::Scene& scene) {
    GameObject* object = scene.CreateGameObject("Sun");
    object->transform()->SetEulerAngles(kSunEuler);
    return object->AddComponent<platform::Light>();
}

// Stored progress is kept by these ids from here on.
void TellCourseIds(const CourseFolder& folder) {
    std::vector<std::string> ids;
    for (const CourseFolder::Slot& slot : folder.slots) ids.push_back(slot.course ? slot.course->id : std::string());
    CourseIds::Set(std::move(ids), folder.Complete());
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
    const CourseFolder folder = CourseLoader::ReadFolder(settings.dataFolder / "courses");
    CourseLoader::LogFailures(folder);
    race.game->levels = folder.Courses();
    TellCourseIds(folder);
    const auto first = std::find_if(race.game->levels.begin(), race.game->levels.end(), [](auto& c) { return c; });
    const glm::vec3 start = first == race.game->levels.end() ? glm::vec3(0) : (*first)->startPosition;
    race.racers = BuildRacers(scene, settings, start);
    race.game->players = race.racers;
    race.camera = BuildCamera(scene, race.racers.front());
    race.game->lightSource = BuildSun(scene);
    AddRaceLooks(scene, race, settings.dataFolder);
    BuildScenery(scene, start);
    managers->SetActive(true);
    return race;
}

}  // namespace hopline
