#pragma once

namespace hopline {

struct Options;

// Builds the game scene and drives its frames until the window closes or the frame budget runs out.
int RunGame(const Options& options);

}  // namespace hopline
