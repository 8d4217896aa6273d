#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace hopline::platform {
namespace {

class CameraTest : public testing::Test {
protected:
    Camera* MakeCamera(const char* name, const char* tag = nullptr) {
        GameObject* object = scene.CreateGameObject(name);
        if (tag) object->SetTag(tag);
        object->transform()->SetPosition({0, 0, -10});
        return object->AddComponent<Camera>();
    }
    Scene scene;
};

// The course is seen from −z: +x must land on the right of the screen and +y at the top.
TEST_F(CameraTest, WorldToScreenPutsXRightYUpAndDepthAlongTheView) {
    Camera* camera = MakeCamera("Camera");
    const glm::vec2 size(540, 960);
    const glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 0}, size);
    EXPECT_NEAR(centre.x, 270, 1e-3);
    EXPECT_NEAR(centre.y, 480, 1e-3);
    EXPECT_NEAR(centre.z, 10, 1e-4);
    const glm::vec3 right = camera->WorldToScreenPoint({1, 0, 0}, size);
    const glm::vec3 up = camera->WorldToScreenPoint({0, 1, 0}, size);
    EXPECT_GT(right.x, centre.x);
    EXPECT_NEAR(right.y, centre.y, 1e-3);
    EXPECT_GT(up.y, centre.y);
    // One unit up at ten units away under a 60 degree view: half the screen is tan(30) * 10 units.
    EXPECT_NEAR(up.y - centre.y, 480 / (10 * std::tan(glm::radians(30.0f))), 0.5f);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    Camera* camera = MakeCamera("Camera");
    camera->orthographic = true;
    camera->orthographicSize = 4;
    const glm::vec3 top = camera->WorldToScreenPoint({0, 4, 0}, {100, 200});
    EXPECT_NEAR(top.y, 200, 1e-3);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 4, 30}, {100, 200}).y, 200, 1e-3);
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    Camera* first = MakeCamera("First");
    Camera* tagged = MakeCamera("Tagged", "MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
}

}  // namespace
}  // namespace hopline::platform
