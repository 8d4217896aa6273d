#pragma once
#include <array>
#include <cstdint>

namespace hopline::platform {

// Which layers collide with which: 32 rows of 32 bits, kept symmetric.
class CollisionMatrix {
public:
    // Every layer collides with every other, except racers with racers and with climb ends, and rope segments
    // with anything but racers.
    CollisionMatrix();

    void SetIgnore(int layer1, int layer2, bool ignore);
    bool Collides(int layer1, int layer2) const;
    // Rises with every change, so a world can tell that its pairs need sorting out again.
    std::uint64_t revision() const { return _revision; }

private:
    std::array<std::uint32_t, 32> _rows;
    std::uint64_t _revision = 0;
};

}  // namespace hopline::platform
