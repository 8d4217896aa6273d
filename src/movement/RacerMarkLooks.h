#pragma once

namespace hopline::platform {
class GameObject;
}

namespace hopline {

// The looks of the marks over a racer's head and the effects at its feet, made of plain shapes and particles so
// they show in every race, with or without a window.
class RacerMarkLooks {
public:
    // A gold crown for the leader.
    static void DressCrown(platform::GameObject& crown);
    // A white skull for the last live racer of a battle royale.
    static void DressSkull(platform::GameObject& skull);
    // Dust kicked up while running; a longer, thicker trail while sliding.
    static void DressStepDust(platform::GameObject& stepFx);
    static void DressSlideTrail(platform::GameObject& slideFx);
    // The burst of an eliminated racer.
    static void DressDeathBurst(platform::GameObject& dieFx);
};

}  // namespace hopline
