#include "app/FrameLoop.h"
#include "app/HeadlessRace.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    auto parsed = hopline::ParseOptions(argc, argv);
    if (parsed.exitCode) return *parsed.exitCode;
    if (parsed.options.race && parsed.options.headless && !parsed.options.screenshot)
        return hopline::RunHeadlessRaces(parsed.options);
    return hopline::RunGame(parsed.options);
}
