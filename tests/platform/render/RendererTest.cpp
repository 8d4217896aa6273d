#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/GradientBackground.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "support/TempDirectory.h"

namespace hopline::platform {
namespace {

int DistinctColours(const RgbaImage& image) {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4 * 7)
        seen.insert(image.pixels[i] | image.pixels[i + 1] << 8 | image.pixels[i + 2] << 16);
    return static_cast<int>(seen.size());
}

// A small lit scene of the engine's own pieces: boxes on a ground under the sun, over a gradient sky.
void BuildBoxScene(Scene& scene) {
    GameObject* eye = scene.CreateGameObject("Camera");
    eye->transform()->SetPosition({0, 4, -10});
    eye->transform()->LookAt({0, 1, 0});
    auto* camera = eye->AddComponent<Camera>();
    GradientBackground::Attach(*camera,
                               GradientBackground::CreateMaterial(Color32(64, 128, 230), Color32(64, 128, 230),
                                                                  Color32(190, 228, 252), Color32(190, 228, 252)));
    GameObject* sun = scene.CreateGameObject("Sun");
    sun->transform()->SetEulerAngles({42, -40, 0});
    sun->AddComponent<Light>()->shadows = true;
    scene.CreateGameObject("Ground")->AddComponent<MeshRenderer>(
        Mesh::Box({12, 0.2f, 6}), Material::Create(ShaderKind::Lit, Color32(120, 214, 110)));
    const Color colours[] = {Color32(240, 70, 70), Color32(255, 205, 60), Color32(60, 200, 140)};
    for (int i = 0; i < 3; ++i) {
        GameObject* block = scene.CreateGameObject("Block");
        block->transform()->SetPosition({-3.0f + 3.0f * i, 1, 0});
        block->transform()->SetEulerAngles({0, 30.0f * i, 0});
        block->AddComponent<MeshRenderer>(Mesh::Box({1.5f, 1.5f, 1.5f}), Material::Create(ShaderKind::Lit, colours[i]));
    }
}

TEST(Renderer, HeadlessRunsTheSceneAndDrawsNothing) {
    auto created = Display::Create({.kind = DisplayKind::Headless, .width = 320, .height = 200});
    ASSERT_TRUE(created.display);
    EXPECT_FALSE(created.display->hasGL());
    Scene scene;
    auto& renderer = scene.AddSystem<Renderer>(scene, *created.display);
    BuildBoxScene(scene);
    scene.RunFrames(3);
    EXPECT_EQ(renderer.framesDrawn(), 0);
    EXPECT_TRUE(renderer.ReadFrame().pixels.empty());
    EXPECT_FALSE(WritePng(renderer.ReadFrame(), "unused.png").empty());
}

class OffscreenRenderer : public testing::Test {
protected:
    void SetUp() override {
        auto created = Display::Create({.kind = DisplayKind::Offscreen, .width = 135, .height = 240});
        if (!created.display) GTEST_SKIP() << created.error;  // the real GL path needs EGL
        display = std::move(created.display);
        Random::InitState(3);
        renderer = &scene.AddSystem<Renderer>(scene, *display);
    }
    std::unique_ptr<Display> display;  // outlives the scene, which lets go of GL first
    Scene scene;
    Renderer* renderer = nullptr;
};

TEST_F(OffscreenRenderer, AFrameIsFullOfColourAndOpaque) {
    BuildBoxScene(scene);
    scene.RunFrames(2);
    const RgbaImage frame = renderer->ReadFrame();
    ASSERT_EQ(frame.width, 135);
    ASSERT_EQ(frame.height, 240);
    // Shading and the sky's gradient give far more colours than a frame cleared to one.
    EXPECT_GT(DistinctColours(frame), 100);
    for (std::size_t i = 3; i < frame.pixels.size(); i += 4) ASSERT_EQ(frame.pixels[i], 255);

    test::TempDirectory dir;
    const auto file = (dir / "frame.png").string();
    EXPECT_EQ(WritePng(frame, file), "");
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

// A window that runs several game frames before one present draws only the last of them.
TEST_F(OffscreenRenderer, HeldFramesRunWithoutDrawing) {
    BuildBoxScene(scene);
    renderer->SetHeld(true);
    scene.RunFrames(3);
    EXPECT_EQ(renderer->framesDrawn(), 0);
    renderer->SetHeld(false);
    scene.RunFrames(1);
    EXPECT_EQ(renderer->framesDrawn(), 1);
    EXPECT_GT(DistinctColours(renderer->ReadFrame()), 100);
}

// Two surfaces in one plane: the one added first is drawn first and stays in front, whichever of their materials
// was made first (and so lies lower in memory), so the same scene gives the same picture on every run.
TEST_F(OffscreenRenderer, SurfacesInOnePlaneDrawInTheOrderTheyWereAdded) {
    GameObject* eye = scene.CreateGameObject("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->backgroundColor = Color(0, 0, 0, 1);
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1);
    for (const float x : {-1.5f, 1.5f}) {
        // The left pair's materials are made red first, the right pair's green first; red is added first in both.
        const bool redMadeFirst = x < 0;
        auto first = Material::Create(ShaderKind::Unlit, redMadeFirst ? red : green);
        auto second = Material::Create(ShaderKind::Unlit, redMadeFirst ? green : red);
        for (const auto& material : redMadeFirst ? std::vector{first, second} : std::vector{second, first}) {
            GameObject* face = scene.CreateGameObject("Face");
            face->transform()->SetPosition({x, 0, 0});
            face->AddComponent<MeshRenderer>(Mesh::Box({2, 2, 2}), material);
        }
    }
    scene.RunFrames(2);
    const RgbaImage frame = renderer->ReadFrame();
    for (const int column : {frame.width / 2 - 20, frame.width / 2 + 20}) {
        SCOPED_TRACE(column);
        const std::size_t at = (static_cast<std::size_t>(frame.height / 2) * frame.width + column) * 4;
        EXPECT_GT(frame.pixels[at], 200);
        EXPECT_LT(frame.pixels[at + 1], 50);
    }
}

// Whichever quality the machine gets, and at whatever scale the scene is drawn, the picture is the same but for
// the smoothing of edges and shadows.
TEST_F(OffscreenRenderer, TheCheaperFramesDrawThePictureOfTheFullOne) {
    BuildBoxScene(scene);
    scene.RunFrames(1);
    auto draw = [&](const RenderQuality& quality, float sceneScale) {
        std::string error;
        auto gl = GlRenderer::Create(quality, error);
        EXPECT_TRUE(gl) << error;
        if (!gl) return std::vector<std::uint8_t>{};
        gl->Draw(scene, 136, 240, sceneScale, false);
        RgbaImage frame = gl->ReadFrame();
        EXPECT_EQ(frame.width, 136);
        return std::move(frame.pixels);
    };
    const std::vector<std::uint8_t> full = draw(RenderQuality{}, 1);
    ASSERT_FALSE(full.empty());
    for (const float sceneScale : {1.0f, 0.5f}) {
        const std::vector<std::uint8_t> cheaper = draw(RenderQuality::For("llvmpipe"), sceneScale);
        ASSERT_EQ(full.size(), cheaper.size());
        double difference = 0;
        for (std::size_t i = 0; i < full.size(); ++i) difference += std::abs(int(full[i]) - int(cheaper[i]));
        EXPECT_LT(difference / static_cast<double>(full.size()), 6.0) << sceneScale;
        EXPECT_GT(DistinctColours({136, 240, cheaper}), 100) << sceneScale;
    }
}

double MeanDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    if (a.size() != b.size() || a.empty()) return 255;
    double difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference += std::abs(int(a[i]) - int(b[i]));
    return difference / static_cast<double>(a.size());
}

// A window's smaller scene is stretched straight into the window with the UI over it; the frame read back from
// there is the one an off-screen frame of the same scale shows.
TEST(Renderer, AWindowFrameDrawnSmallerReadsBackAsTheOffscreenOne) {
    auto created = Display::Create({.kind = DisplayKind::Window, .width = 136, .height = 240, .hidden = true});
    if (!created.display) GTEST_SKIP() << created.error;  // needs a display server
    Scene scene;
    BuildBoxScene(scene);
    scene.RunFrames(1);
    auto draw = [&](bool toWindow) {
        std::string error;
        auto gl = GlRenderer::Create(RenderQuality::For("llvmpipe"), error);
        EXPECT_TRUE(gl) << error;
        if (!gl) return RgbaImage{};
        gl->Draw(scene, 136, 240, 0.5f, toWindow);
        return gl->ReadFrame();
    };
    const RgbaImage offscreen = draw(false);
    const RgbaImage window = draw(true);
    EXPECT_EQ(window.width, 136);
    EXPECT_EQ(window.height, 240);
    EXPECT_GT(DistinctColours(window), 100);
    EXPECT_LT(MeanDifference(offscreen.pixels, window.pixels), 1.0);
}

// Still blocks are drawn merged, and look as they did one by one: after a recolouring, and after one of them moved
// while merged.
TEST_F(OffscreenRenderer, StillBlocksDrawMergedAsTheyDidOneByOne) {
    BuildBoxScene(scene);
    auto frame = [&](bool still) {
        for (MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>()) r->isStatic = still;
        scene.RunFrames(1);
        return renderer->ReadFrame().pixels;
    };
    EXPECT_LT(MeanDifference(frame(false), frame(true)), 0.5);
    for (MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>()) r->material->color = Color(0.3f, 0.4f, 0.9f, 1);
    EXPECT_LT(MeanDifference(frame(true), frame(false)), 0.5);

    const std::vector<std::uint8_t> before = frame(true);
    scene.Find("Block")->transform()->SetPosition({0, 1, -3});
    const std::vector<std::uint8_t> moved = frame(true);
    EXPECT_GT(MeanDifference(before, moved), 1.0);
    EXPECT_LT(MeanDifference(moved, frame(false)), 0.5);
}

// A shape far enough to cover a few pixels is drawn from its coarse copy (here an empty one, to tell them apart).
TEST_F(OffscreenRenderer, SmallShapesOnScreenAreDrawnFromTheirCoarseCopy) {
    GameObject* eye = scene.CreateGameObject("Camera");
    eye->transform()->LookAt({0, 0, 1});
    eye->AddComponent<Camera>()->backgroundColor = Color(0, 0, 0, 1);
    auto mesh = Mesh::Box();
    mesh->SetLowDetail(std::make_shared<Mesh>());
    GameObject* block = scene.CreateGameObject("Block");
    block->AddComponent<MeshRenderer>(mesh, Material::Create(ShaderKind::Unlit, Color(1, 1, 1, 1)));
    auto lit = [&](float distance) {
        block->transform()->SetPosition({0, 0, distance});
        scene.RunFrames(1);
        const RgbaImage frame = renderer->ReadFrame();
        int count = 0;
        for (std::size_t i = 0; i < frame.pixels.size(); i += 4) count += frame.pixels[i] > 128;
        return count;
    };
    EXPECT_GT(lit(3), 100);
    EXPECT_EQ(lit(40), 0);
}

TEST_F(OffscreenRenderer, ShadowsDarkenTheGroundOnlyWhileSwitchedOn) {
    GameObject* eye = scene.CreateGameObject("Camera");
    eye->transform()->SetPosition({0, 4, -8});
    eye->transform()->LookAt({0, 0, 0});
    eye->AddComponent<Camera>();
    GameObject* sun = scene.CreateGameObject("Sun");
    sun->transform()->SetEulerAngles({90, 0, 0});  // straight down
    auto* light = sun->AddComponent<Light>();
    light->shadows = true;
    auto grey = Material::Create(ShaderKind::Lit, Color(0.8f, 0.8f, 0.8f, 1));
    auto* ground = scene.CreateGameObject("Ground")->AddComponent<MeshRenderer>(Mesh::Box({10, 0.2f, 10}), grey);
    GameObject* block = scene.CreateGameObject("Block");
    block->transform()->SetPosition({0, 2, 0});
    block->AddComponent<MeshRenderer>(Mesh::Box({2, 0.2f, 2}), grey);

    // The ground right under the block, seen just in front of it.
    auto groundBrightness = [&] {
        scene.RunFrames(1);
        const RgbaImage frame = renderer->ReadFrame();
        const glm::vec3 at = Camera::main()->WorldToScreenPoint({0, 0.1f, -0.5f}, {frame.width, frame.height});
        const std::size_t i = (static_cast<std::size_t>(frame.height - 1 - static_cast<int>(at.y)) * frame.width +
                               static_cast<int>(at.x)) *
                              4;
        return frame.pixels[i] + frame.pixels[i + 1] + frame.pixels[i + 2];
    };
    const int shaded = groundBrightness();
    light->shadows = false;
    const int open = groundBrightness();
    EXPECT_LT(shaded, open * 0.85);
    light->shadows = true;
    ground->receiveShadows = false;
    EXPECT_NEAR(groundBrightness(), open, 3);
}

}  // namespace
}  // namespace hopline::platform
