#include "app/Options.h"
#include "app/FrameLoop.h"

int main(int argc, char** argv) {
    auto parsed = hopline::ParseOptions(argc, argv);
    if (parsed.exitCode) return *parsed.exitCode;
    return hopline::RunGame(parsed.options);
}
