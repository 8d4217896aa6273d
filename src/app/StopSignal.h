#pragma once

namespace hopline {

// Ctrl+C (SIGINT) and SIGTERM ask a run with no end to stop after its current frame, so it leaves as it would at
// the end of its frames: the scene torn down and the progress store closed.
class StopSignal {
public:
    // Catches both signals from now on.
    static void Install();
    static bool Requested();
};

}  // namespace hopline
