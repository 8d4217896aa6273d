#pragma once

namespace hopline::platform {

// How Rigidbody::AddForce reads its vector. Every mode waits for the next physics step and adds up with the
// others given before it; none changes velocity() at once.
enum class ForceMode {
    Force,           // newtons: velocity += force / mass × step delta
    Acceleration,    // units/s²: velocity += acceleration × step delta, whatever the mass
    Impulse,         // newton-seconds: velocity += impulse / mass
    VelocityChange,  // units/s: velocity += change, whatever the mass
};

}  // namespace hopline::platform
