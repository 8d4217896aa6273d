/*
 * Assembles a complete racer from a RacerSetup. Create makes an inactive object, gives it a body
 * and movement components, then adds the character models, the name label and the death effect,
 * and links the parts before switching it on. The order matters: the controller must exist before
 * models and label are stored in it. Heights come from the capsule, measured from its centre for
 * children of the racer and from the feet for children of a model.
 */
#include "movement/RacerFactory.h"

#include "movement/AirBootsControl.h"
#include "movement/CharacterBase.h"
#include "movement/CollisionManager.h"
#include "movement/Controller.h"
#include "movement/JumpManager.h"
#include "movement/LadderControl.h"
#include "movement/MotionAnimation.h"
#include "movement/PoleControl.h"
#include "movement/RacerMarkLooks.h"
#include "movement/RacerNameLabel.h"
#include "movement/RacerParts.h"
#include "movement/RootMotionManager.h"
#include "movement/RopeControl.h"
#include "movement/StateManager.h"
#include "movement/SwingControl.h"
#include "movement/TapInput.h"
#include "movement/ZiplineControl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"

namespace hopline {

namespace {

using platform::GameObject;
using platform::Scene;
using platform::Transform;

// The marks float this far above the model's head.
constexpr float MarkHeight = 0.3f;
// Names sit over the marks, large enough to read from the camera, with a dark rim and shade against the sky.
constexpr float NameOverMarks = 0.9f;
constexpr float NameHeight = 0.75f;
// A name over a racer the camera has come close to (the finish close-up) is kept to a readable line.
constexpr float NameMaxScreenShare = 0.035f;
constexpr platform::Color NameOutline{0.05f, 0.05f, 0.1f, 1};
constexpr platform::Color NameShade{0, 0, 0, 0.45f};

// Makes a child placed relative to its parent, so marks and effects move along with the racer or
// model they hang on.
GameObject* Child(Scene& scene, Transform* parent, const std::string& name, const glm::vec3& localPosition) {
    GameObject* object = scene.CreateGameObject(name, parent);
    object->transform()->SetLocalPosition(localPosition);
    return object;
}

GameObject* BareModel(Scene& scene, Transform* parent, int characterIndex,
                      const std::shared_ptr<const platform::AnimatorController>& controller) {
    GameObject* model = scene.CreateGameObject("Character " + std::to_string(characterIndex), parent);
    model->AddComponent<platform::Animator>(controller);
    return model;
}

void AddBody(GameObject& racer, const RacerTuning& tuning) {
    // The racer sits on its own layer, while the ground mask set in AddMovement holds only the
    // Ground layer, so checks made with that mask pass over racers.
    racer.SetLayer(platform::Layers::Racer);
    auto* rigid = racer.AddComponent<platform::Rigidbody>();
    rigid->SetMass(tuning.mass);
    // The controller pulls the racer down itself, and the racer stays upright in the course plane.
    rigid->SetUseGravity(false);
    rigid->SetConstraints(platform::RigidbodyConstraints::FreezeRotation |
                          platform::RigidbodyConstraints::FreezePositionZ);
    auto* coll = racer.AddComponent<platform::CapsuleCollider>();
    coll->SetRadius(tuning.capsuleRadius);
    coll->SetHeight(tuning.capsuleHeight);
    // The controller sets the run speed itself; rubbing on the ground or a wall would only eat into it.
    coll->SetFriction(0);
}

void AddMovement(GameObject& racer, const RacerSetup& setup) {
    const int groundMask = platform::LayerMask::Of(platform::Layers::Ground);
    auto* control = racer.AddComponent<Controller>();
    // Tuning goes in first, so the mask and name assigned below stand over anything it writes.
    setup.tuning.ApplyTo(*control, setup.index);
    control->groundLayerMask = groundMask;
    control->playerName = setup.name;
    racer.AddComponent<StateManager>()->groundLayerMask = groundMask;
    racer.AddComponent<JumpManager>();
    racer.AddComponent<CollisionManager>();
    racer.AddComponent<SwingControl>();
    racer.AddComponent<RopeControl>();
    racer.AddComponent<PoleControl>();
    racer.AddComponent<ZiplineControl>();
    racer.AddComponent<LadderControl>();
    racer.AddComponent<AirBootsControl>();
    // A racer gets either a driver or TapInput, not both, so a computer racer does not also react
    // to taps. The driver is added last and can find the other movement components on the object.
    if (setup.aiDriver) {
        setup.aiDriver(racer);
    } else {
        racer.AddComponent<TapInput>();
    }
}

// One character model with its marks over the head and its effects at the feet. The model stands with its feet
// at its origin, so it sits half a capsule below the racer's centre, at the racer's lane depth.
CharacterBase* AddCharacter(Scene& scene, GameObject& racer, const RacerSetup& setup, int characterIndex,
                            const std::shared_ptr<platform::Material>& body) {
    GameObject* model =
        setup.buildModel ? setup.buildModel(scene, racer.transform(), characterIndex, body, setup.animator) : nullptr;
    // A missing builder or a null result falls back quietly; only a model that lacks an animator
    // is logged. Either way the code below has an animator to work with.
    if (!model || !model->GetComponent<platform::Animator>()) {
        if (model) platform::Log::Warning("racer model {} has no animator; a bare model is used", characterIndex);
        model = BareModel(scene, racer.transform(), characterIndex, setup.animator);
    }
    const float height = setup.tuning.capsuleHeight;
    // With a capsule height of 1.8 the model's origin is at -0.9, level with the capsule's bottom.
    // The depth offset moves only the model, while the body stays in the course plane.
    model->transform()->SetLocalPosition({0, -height / 2, setup.tuning.ZOffsetFor(setup.index)});
    if (auto* animator = model->GetComponent<platform::Animator>()) {
        // The behaviour is attached by state name, so MotionState must match the name in the
        // animator data. On exit it looks for the RootMotionManager added just below, which
        // therefore has to sit on the same object as the animator.
        animator->AddStateBehaviour<MotionAnimation>(RacerFactory::MotionState);
    }
    model->AddComponent<RootMotionManager>();
    auto* character = model->AddComponent<CharacterBase>();
    character->id = characterIndex;
    // Measured from the feet: a height of 1.8 puts the marks at 2.1.
    const glm::vec3 overHead(0, height + MarkHeight, 0);
    character->crown = Child(scene, model->transform(), "Crown", overHead);
    character->skull = Child(scene, model->transform(), "Skull", overHead);
    RacerMarkLooks::DressCrown(*character->crown);
    RacerMarkLooks::DressSkull(*character->skull);
    GameObject* rankMark = Child(scene, model->transform(), "RankMark", overHead);
    GameObject* rankLabel = Child(scene, rankMark->transform(), "RankLabel", {0, 0, 0});
    character->rankField = rankLabel->AddComponent<platform::WorldText>();
    // The label starts hidden while its parent mark stays active, so showing a rank means
    // switching on the label object.
    rankLabel->SetActive(false);
    character->stepFx = Child(scene, model->transform(), "StepFx", {0, 0.05f, 0});
    character->slideFx = Child(scene, model->transform(), "SlideFx", {0, 0.05f, 0});
    RacerMarkLooks::DressStepDust(*character->stepFx);
    RacerMarkLooks::DressSlideTrail(*character->slideFx);
    // Both effects are dressed first and then switched off, so a new racer shows neither until
    // something activates them.
    character->stepFx->SetActive(false);
    character->slideFx->SetActive(false);
    return character;
}

void AddLabelAndEffect(Scene& scene, GameObject& racer, Controller& control, const RacerSetup& setup) {
    const float lane = setup.tuning.ZOffsetFor(setup.index);
    const float height = setup.tuning.capsuleHeight;
    // The parent here is the racer, whose origin is the capsule's centre, so only half the height
    // counts: 1.8 gives 0.9 + 0.3 + 0.5 = 1.7.
    GameObject* label = Child(scene, racer.transform(), "Name", {0, height / 2 + MarkHeight + 0.5f, lane});
    control.nameField = label->AddComponent<platform::WorldText>();
    control.nameField->SetText(setup.name);
    control.nameField->height = NameHeight;
    control.nameField->outlineColor = NameOutline;
    control.nameField->shadeColor = NameShade;
    control.nameField->keepClear = true;
    control.nameField->maxScreenShare = NameMaxScreenShare;
    label->AddComponent<RacerNameLabel>()->overHead = height + MarkHeight + NameOverMarks;
    // Placed at the racer's centre but at the model's lane depth, so the burst appears where the
    // model is drawn.
    GameObject* effect = Child(scene, racer.transform(), "DeathEffect", {0, 0, lane});
    RacerMarkLooks::DressDeathBurst(*effect);
    effect->SetActive(false);
    control.dieFx = effect;
}

}  // namespace

Controller* RacerFactory::Create(Scene& scene, const RacerSetup& setup) {
    GameObject* racer = scene.CreateGameObject(setup.name);
    // Built inactive, so every component's Awake sees the finished racer.
    racer->SetActive(false);
    racer->transform()->SetPosition(setup.position);
    AddBody(*racer, setup.tuning);
    AddMovement(*racer, setup);
    auto* control = racer->GetComponent<Controller>();
    // One material per racer, made before the loop because each buildModel call receives it;
    // models that use it change colour together.
    control->playerMaterial = std::make_shared<platform::Material>(platform::ShaderKind::Lit, setup.name + " body");
    // A count of zero or less still yields one model. The models are appended in order, which
    // keeps each list position equal to the character id.
    for (int i = 0; i < std::max(1, setup.characterCount); ++i) {
        control->characters.emplace_back(AddCharacter(scene, *racer, setup, i, control->playerMaterial));
    }
    AddLabelAndEffect(scene, *racer, *control, setup);
    // Linking waits until every component and child exists, and comes before activation because
    // code such as JumpManager refuses to act while its parts are null.
    RacerParts::Link(*racer);
    racer->SetActive(true);
    return control;
}

// On failure the parser's message is logged and null returned, which can go straight into
// RacerSetup as no controller.
std::shared_ptr<const platform::AnimatorController> RacerFactory::LoadAnimator(const std::filesystem::path& file) {
    auto parsed = platform::AnimatorController::Load(file);
    if (!parsed.controller) {
        platform::Log::Error("{}", parsed.error);
        return nullptr;
    }
    return parsed.controller;
}

}  // namespace hopline
