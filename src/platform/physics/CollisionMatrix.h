#pragma once
#include <array>
#include <cstdint>

namespace hopline::platform {

// Which layers collide with which: 32 rows of 32 bits, kept symmetric.
class CollisionMatrix {
public:
    // Every layer collides with every other, except racers with racers.
    CollisionMatrix();

    void SetIgnore(int layer1, int layer2, bool ignore);
    bool Collides(int layer1, int layer2) const;

private:
    std::array<std::uint32_t, 32> _rows;
};

}  // namespace hopline::platform
