#include "app/HeadlessRace.h"

#include <cstdio>

#include "app/Options.h"

namespace hopline {

int RunHeadlessRaces(const Options&) {
    std::fputs("hopline: the headless race is not available in this build\n", stderr);
    return 2;
}

}  // namespace hopline
