#pragma once

namespace hopline {

// The window's drawn frames turned into whole game frames: each drawn frame's real length is added up and the
// game runs as many frames of FrameSeconds as are due, so a race steps the same whatever rate the window draws at
// and however its frames vary.
class FrameLoopSteps {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;
    // At most this many game frames catch up after one drawn frame; a longer stall slows the game instead of
    // running a burst that makes the next drawn frame late too.
    static constexpr int MostPerDrawnFrame = 4;

    // The game frames due after a drawn frame `realSeconds` long (none when a fast screen drew it early).
    int Add(float realSeconds);

private:
    double _owed = 0;
};

}  // namespace hopline
