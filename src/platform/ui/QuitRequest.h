#pragma once

namespace hopline::platform {

// The player asked to leave the game (the quit question answered yes); the frame loop stops at the end of the
// frame. Cleared for every new run.
class QuitRequest {
public:
    static void Request() { _requested = true; }
    static bool requested() { return _requested; }
    static void Clear() { _requested = false; }

private:
    static inline bool _requested = false;
};

}  // namespace hopline::platform
