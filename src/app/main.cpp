#include "app/FrameLoop.h"
#include "app/HeadlessRace.h"
#include "app/Options.h"
#include "app/ReplayRun.h"
#include "presentation/RacerClips.h"

int main(int argc, char** argv) {
    auto parsed = hopline::ParseOptions(argc, argv);
    if (parsed.exitCode) return *parsed.exitCode;
    // Before any racer or look-at scene reads its animator controller.
    hopline::RacerClips::Register();
    if (parsed.options.replayFile) return hopline::RunReplay(parsed.options);
    if (parsed.options.race && parsed.options.headless && !parsed.options.screenshot)
        return hopline::RunHeadlessRaces(parsed.options);
    return hopline::RunGame(parsed.options);
}
