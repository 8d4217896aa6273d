/*
 * Assembles a humanoid figure from scaled primitive meshes hung on a tree of joints. Build makes
 * the model object, then the joints from the hips outwards, and the Add functions hang parts on
 * them through one PartMaker. Materials are made anew for a figure while the meshes in Shapes are
 * shared between figures, so a part is resized by its scale and not by editing its mesh. Parts in
 * the shirt material are also handed to the model's SkinnedMeshRenderer; skin, hair, trousers and
 * shoes are not.
 */
#include "presentation/FigureBuilder.h"

#include "platform/anim/Animator.h"
#include "platform/anim/Pose.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/FigureDesign.h"

namespace hopline {
namespace {

using platform::Animator;
using platform::AnimatorController;
using platform::Color32;
using platform::GameObject;
using platform::Joint;
using platform::JointName;
using platform::Material;
using platform::Mesh;
using platform::MeshRenderer;
using platform::Scene;
using platform::ShaderKind;
using platform::SkinnedMeshRenderer;
using platform::Transform;

// The looks of one figure apart from its t-shirt.
struct FigureLooks {
    std::shared_ptr<Material> skin, hair, trousers, shoes, eyes;

    // The eyes of a boxy head take the hair colour, so that colour matters even with
    // HairStyle::None: the Robot's eyes and antenna tip come out in its (255, 200, 40).
    explicit FigureLooks(const FigureDesign& d)
        : skin(Material::Create(ShaderKind::Lit, d.skin, d.name + ".Skin")),
          hair(Material::Create(ShaderKind::Lit, d.hair, d.name + ".Hair")),
          trousers(Material::Create(ShaderKind::Lit, d.trousers, d.name + ".Trousers")),
          shoes(Material::Create(ShaderKind::Lit, d.shoes, d.name + ".Shoes")),
          eyes(Material::Create(ShaderKind::Lit, d.boxyHead ? d.hair : Color32(30, 26, 32), d.name + ".Eyes")) {}
};

// Puts one primitive under a joint: shapes are shared by every figure, so a part's size is its scale.
class PartMaker {
public:
    PartMaker(Scene& scene, SkinnedMeshRenderer& body) : _scene(scene), _body(body) {}

    // Position, scale and euler are local to the joint, so a part follows its joint's rotation and
    // inherits the scales above it. The renderer is returned so that AddBody can register it.
    MeshRenderer* Add(Transform* joint, const char* name, const std::shared_ptr<Mesh>& mesh,
                      std::shared_ptr<Material> material, glm::vec3 position, glm::vec3 scale = glm::vec3(1),
                      glm::vec3 euler = glm::vec3(0)) {
        GameObject* part = _scene.CreateGameObject(name, joint);
        part->transform()->SetLocalPosition(position);
        part->transform()->SetLocalScale(scale);
        part->transform()->SetLocalEulerAngles(euler);
        return part->AddComponent<MeshRenderer>(mesh, std::move(material));
    }
    // A part dressed in the body material (the t-shirt).
    void AddBody(Transform* joint, const char* name, const std::shared_ptr<Mesh>& mesh, glm::vec3 position,
                 glm::vec3 scale) {
        // The body's material is read at this moment, so Build has to call SetMaterial before the
        // first shirt part is added.
        _body.AddPart(Add(joint, name, mesh, _body.sharedMaterial(), position, scale));
    }

private:
    Scene& _scene;
    SkinnedMeshRenderer& _body;
};

// Each round shape has a coarse copy for racers far from the camera, where most of a race's triangles would be.
struct Shapes {
    std::shared_ptr<Mesh> sphere = WithLowDetail(Mesh::Sphere(1, 20), Mesh::Sphere(1, 10));
    // Unit radius and height, scaled per part.
    std::shared_ptr<Mesh> capsule = WithLowDetail(Mesh::Capsule(0.5f, 2, 16), Mesh::Capsule(0.5f, 2, 8));
    std::shared_ptr<Mesh> cylinder = WithLowDetail(Mesh::Cylinder(1, 1, 16), Mesh::Cylinder(1, 1, 8));
    std::shared_ptr<Mesh> box = Mesh::Box();

    static std::shared_ptr<Mesh> WithLowDetail(std::shared_ptr<Mesh> mesh, std::shared_ptr<Mesh> coarse) {
        mesh->SetLowDetail(std::move(coarse));
        return mesh;
    }

    static const Shapes& Get() {
        // Built at the first call and kept until the program ends, so the meshes outlive any one
        // figure.
        static const Shapes shapes;
        return shapes;
    }
};

// A capsule of `radius` and full `length` along y, centred `along` below its joint.
glm::vec3 CapsuleScale(float radius, float length) { return {radius * 2, length / 2, radius * 2}; }

// The position is measured from the parent joint: moving a joint carries the joints and parts
// below it along.
Transform* AddJoint(Scene& scene, Transform* parent, Joint joint, glm::vec3 position) {
    GameObject* object = scene.CreateGameObject(std::string(JointName(joint)), parent);
    object->transform()->SetLocalPosition(position);
    return object->transform();
}

void AddHair(PartMaker& make, Transform* head, const FigureDesign& d, const FigureLooks& looks) {
    const Shapes& s = Shapes::Get();
    // A little over the face's radius of 0.14, so the hair lies outside the face. It is also set
    // higher and further back than the face, which stays visible in front.
    const float r = 0.148f;
    // Styles that are complete after their case return; Short, Spiky and Long share the base hair
    // and leave the switch for the extras below.
    switch (d.hairStyle) {
        case HairStyle::None:
            return;
        case HairStyle::Short:
        case HairStyle::Spiky:
        case HairStyle::Long:
            make.Add(head, "Hair", s.sphere, looks.hair, {0, 0.18f, -0.02f}, glm::vec3(r * 1.02f, r * 0.85f, r));
            make.Add(head, "Fringe", s.sphere, looks.hair, {0, 0.245f, 0.06f}, {0.125f, 0.055f, 0.085f}, {-20, 0, 0});
            break;
        case HairStyle::Cap:
            make.Add(head, "Cap", s.sphere, looks.hair, {0, 0.19f, -0.01f}, glm::vec3(r, r * 0.8f, r));
            make.Add(head, "Visor", s.cylinder, looks.hair, {0, 0.2f, 0.12f}, {0.12f, 0.018f, 0.1f});
            return;
        case HairStyle::Helmet:
            // A radius of 0.19 encloses the whole face, and the visor reaches z 0.1 + 0.1 = 0.2,
            // so it stands 0.01 proud of the helmet in front.
            make.Add(head, "Helmet", s.sphere, looks.hair, {0, 0.15f, 0}, glm::vec3(0.19f));
            make.Add(head, "Visor", s.sphere,
                     Material::Create(ShaderKind::Lit, Color32(40, 70, 120), d.name + ".Visor"), {0, 0.15f, 0.1f},
                     {0.15f, 0.11f, 0.1f});
            return;
    }
    if (d.hairStyle == HairStyle::Spiky) {
        for (int i = 0; i < 5; ++i) {
            // Runs from -0.1 to 0.1. The tilt of -side * 450 makes that 45, 22.5, 0, -22.5 and -45
            // degrees, which fans the spikes outwards, while i % 2 sets the second and fourth 0.03
            // further back.
            const float side = (i - 2) * 0.05f;
            make.Add(head, "Spike", s.capsule, looks.hair, {side * 1.1f, 0.29f, -0.03f - 0.03f * (i % 2)},
                     CapsuleScale(0.045f, 0.22f), {-30, 0, -side * 450});
        }
    }
    if (d.hairStyle == HairStyle::Long)
        make.Add(head, "Tail", s.box, looks.hair, {0, 0.04f, -0.1f}, {0.26f, 0.3f, 0.07f});
}

void AddHead(PartMaker& make, Transform* head, const FigureDesign& d, const FigureLooks& looks) {
    const Shapes& s = Shapes::Get();
    if (d.boxyHead) {
        make.Add(head, "Face", s.box, looks.skin, {0, 0.15f, 0}, {0.26f, 0.26f, 0.24f});
        // The box is 0.24 deep, so its front lies at z 0.12. The eyes are centred on that plane
        // and stand out by half their depth, 0.01.
        make.Add(head, "Eye", s.box, looks.eyes, {-0.055f, 0.17f, 0.12f}, {0.06f, 0.04f, 0.02f});
        make.Add(head, "Eye", s.box, looks.eyes, {0.055f, 0.17f, 0.12f}, {0.06f, 0.04f, 0.02f});
        make.Add(head, "Antenna", s.cylinder, looks.skin, {0, 0.32f, 0}, {0.01f, 0.1f, 0.01f});
        make.Add(head, "AntennaTip", s.sphere, looks.eyes, {0, 0.38f, 0}, glm::vec3(0.025f));
        return;
    }
    make.Add(head, "Face", s.sphere, looks.skin, {0, 0.15f, 0}, glm::vec3(0.14f));
    make.Add(head, "Eye", s.sphere, looks.eyes, {-0.05f, 0.16f, 0.125f}, {0.02f, 0.026f, 0.015f});
    make.Add(head, "Eye", s.sphere, looks.eyes, {0.05f, 0.16f, 0.125f}, {0.02f, 0.026f, 0.015f});
    make.Add(head, "Nose", s.sphere, looks.skin, {0, 0.12f, 0.14f}, glm::vec3(0.022f));
}

// `side` is -1 for the left and 1 for the right: it picks the joints and mirrors the shoulder's x.
// A girth of 1.12 moves the shoulder from 0.25 to 0.28, in step with the wider torso.
void AddArm(Scene& scene, PartMaker& make, Transform* spine, float side, float girth, const FigureLooks& looks) {
    const Shapes& s = Shapes::Get();
    const bool left = side < 0;
    Transform* upper =
        AddJoint(scene, spine, left ? Joint::UpperArmL : Joint::UpperArmR, {side * 0.25f * girth, 0.47f, 0});
    // At radius 0.078 against the arm's 0.058 the sleeve covers the skin down to -0.05 - 0.1 =
    // -0.15. It goes through AddBody so that it wears the same material as the torso.
    make.AddBody(upper, "Sleeve", s.capsule, {0, -0.05f, 0}, CapsuleScale(0.078f * girth, 0.2f));
    // The capsule ends at -0.14 - 0.16 = -0.30, just past the elbow at -0.29, and the lower arm
    // begins 0.02 above that joint. The overlap keeps the arm closed when the elbow bends; thigh
    // and shin overlap at the knee in the same way.
    make.Add(upper, "UpperArm", s.capsule, looks.skin, {0, -0.14f, 0}, CapsuleScale(0.058f * girth, 0.32f));
    Transform* lower = AddJoint(scene, upper, left ? Joint::LowerArmL : Joint::LowerArmR, {0, -0.29f, 0});
    make.Add(lower, "LowerArm", s.capsule, looks.skin, {0, -0.12f, 0}, CapsuleScale(0.05f * girth, 0.28f));
    make.Add(lower, "Hand", s.sphere, looks.skin, {0, -0.28f, 0.01f}, glm::vec3(0.062f));
}

void AddLeg(Scene& scene, PartMaker& make, Transform* hips, float side, float girth, const FigureLooks& looks) {
    const Shapes& s = Shapes::Get();
    const bool left = side < 0;
    Transform* upper =
        AddJoint(scene, hips, left ? Joint::UpperLegL : Joint::UpperLegR, {side * 0.11f * girth, -0.02f, 0});
    make.Add(upper, "Thigh", s.capsule, looks.trousers, {0, -0.2f, 0}, CapsuleScale(0.085f * girth, 0.5f));
    Transform* lower = AddJoint(scene, upper, left ? Joint::LowerLegL : Joint::LowerLegR, {0, -0.41f, 0});
    make.Add(lower, "Shin", s.capsule, looks.trousers, {0, -0.17f, 0}, CapsuleScale(0.07f * girth, 0.4f));
    // Turned 90 degrees about x, the capsule's length of 2 * 0.14 = 0.28 runs from heel to toe and
    // its z scale becomes the thickness, 0.05 either way. Down from the hips, 0.86 - 0.02 - 0.41 -
    // 0.385 - 0.05 is about 0, which puts the sole at the model's origin. A change to one of these
    // heights has to be made up in another.
    make.Add(lower, "Shoe", s.capsule, looks.shoes, {0, -0.385f, 0.045f}, {0.13f * girth, 0.14f, 0.1f}, {90, 0, 0});
}

}  // namespace

GameObject* FigureBuilder::Build(Scene& scene, Transform* parent, const FigureDesign& design,
                                 std::shared_ptr<Material> body, std::shared_ptr<const AnimatorController> controller) {
    GameObject* model = scene.CreateGameObject(design.name.empty() ? "Model" : design.name, parent);
    // One scale about the model's origin, so the feet stay on the ground whatever the height.
    // Girth is different: it widens parts and moves shoulders and hip joints sideways but leaves
    // the heights alone.
    model->transform()->SetLocalScale(glm::vec3(design.height));
    auto* skinned = model->AddComponent<SkinnedMeshRenderer>();
    skinned->SetMaterial(std::move(body));
    const FigureLooks looks(design);
    PartMaker make(scene, *skinned);
    const Shapes& s = Shapes::Get();
    const float g = design.girth;

    // Every joint starts unrotated, so a pose's rotations are turns about the model's own axes.
    Transform* hips = AddJoint(scene, model->transform(), Joint::Hips, {0, 0.86f, 0});
    make.Add(hips, "Pelvis", s.sphere, looks.trousers, {0, 0.02f, 0}, {0.2f * g, 0.12f, 0.13f * g});
    Transform* spine = AddJoint(scene, hips, Joint::Spine, {0, 0.07f, 0});
    make.AddBody(spine, "Torso", s.capsule, {0, 0.25f, 0}, {0.42f * g, 0.29f, 0.28f * g});
    make.Add(spine, "Neck", s.cylinder, looks.skin, {0, 0.55f, 0}, {0.055f * g, 0.1f, 0.055f * g});
    Transform* head = AddJoint(scene, spine, Joint::Head, {0, 0.56f, 0});
    // Scaling the joint and not its parts enlarges face, hair and helmet together, from the neck
    // outwards.
    head->SetLocalScale(glm::vec3(design.headSize));
    AddHead(make, head, design, looks);
    AddHair(make, head, design, looks);
    AddArm(scene, make, spine, -1, g, looks);
    AddArm(scene, make, spine, 1, g, looks);
    AddLeg(scene, make, hips, -1, g, looks);
    AddLeg(scene, make, hips, 1, g, looks);

    // Added last, when the whole joint tree already stands under the model.
    model->AddComponent<Animator>(std::move(controller));
    return model;
}

}  // namespace hopline
