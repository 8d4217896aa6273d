#include <gtest/gtest.h>

#include "presentation/RacerClips.h"

namespace hopline::test {
namespace {

// The game's test programs start as the game does: the racer's clips are registered before any test reads an
// animator controller or builds a racer.
class RacerClipsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { RacerClips::Register(); }
};

[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new RacerClipsEnvironment);

}  // namespace
}  // namespace hopline::test
