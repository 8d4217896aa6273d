#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hopline {

class Controller;

// The tuning every racer shares (run speed, pulls, jump strengths, body size) and the lane depth of each racer,
// as the racer data file gives them. A missing or unreadable value keeps the built-in one below.
struct RacerTuning {
    float moveSpeed = 6.5f;
    float gravity = 38.0f;
    float climbGravity = 4.0f;
    float jumpPower = 13.5f;
    float doubleJumpPower = 0.85f;
    float mass = 1.0f;
    float capsuleRadius = 0.45f;
    float capsuleHeight = 1.8f;
    // The depth at which each racer's model is drawn, by racer number; distinct so no two racers overlap, and
    // the player's nearest the camera so the pack behind never hides it.
    std::vector<float> zOffsets{-2.7f, -1.8f, -0.9f, 0.0f, 0.9f, 1.8f, 2.7f, 3.6f};

    // Reads the file; every problem is a warning naming the file and the field, and that field keeps its value.
    static RacerTuning Load(const std::filesystem::path& file);
    static RacerTuning Parse(std::string_view text, const std::string& source);

    // The lane of racer `index`; lanes repeat when there are more racers than lanes.
    float ZOffsetFor(int index) const;
    // Sets the controller's tuning fields and its lane.
    void ApplyTo(Controller& racer, int index) const;
};

}  // namespace hopline
