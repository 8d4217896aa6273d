#pragma once

namespace hopline::platform {

// Discrete tests contacts at the poses of each step; Continuous also sweeps a fast body against static
// geometry so it cannot tunnel through a thin wall (racers switch to it at the go signal). The sweep needs a
// body whose one solid collider is centred on it, as a racer's capsule is; other bodies stay discrete.
enum class CollisionDetectionMode { Discrete, Continuous };

}  // namespace hopline::platform
