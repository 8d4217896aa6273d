/*
 * Registers clips by name in a shared registry and checks that a second clip of the same name
 * takes the place of the first.
 */
#include <gtest/gtest.h>

#include "platform/anim/ClipRegistry.h"

using namespace hopline::platform;

namespace {

Pose Hips(float height) {
    Pose p;
    p.hipsOffset.y = height;
    return p;
}

}  // namespace

TEST(ClipRegistryTest, FindsWhatWasRegisteredAndReplacesAClipInPlace) {
    EXPECT_EQ(ClipRegistry::Find("registry.never"), nullptr);

    ClipRegistry::Register({"registry.hop", [](float) { return Hips(1); }, {}});
    const AnimationClip* found = ClipRegistry::Find("registry.hop");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->sample(0).hipsOffset.y, 1);
    EXPECT_FALSE(found->HasRootMotion());

    // Fifty more clips would force a growing contiguous store to move its elements, which would
    // leave the pointer found above dangling.
    for (int i = 0; i < 50; ++i)
        ClipRegistry::Register({"registry.more" + std::to_string(i), [](float) { return Pose(); }, {}});
    ClipRegistry::Register({"registry.hop", [](float) { return Hips(2); }, [](float t) { return glm::vec3(0, t, 0); }});
    EXPECT_EQ(ClipRegistry::Find("registry.hop"), found) << "a clip found earlier stays where it was";
    EXPECT_EQ(found->sample(0).hipsOffset.y, 2);
    EXPECT_TRUE(found->HasRootMotion());
}
