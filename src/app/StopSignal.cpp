/*
 * Both signals set one flag that Requested polls; sig_atomic_t lets the handler write it while
 * normal code runs.
 */
#include "app/StopSignal.h"

#include <csignal>

namespace hopline {
namespace {

volatile std::sig_atomic_t requested = 0;

extern "C" void OnStopSignal(int) { requested = 1; }

}  // namespace

void StopSignal::Install() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool StopSignal::Requested() { return requested != 0; }

}  // namespace hopline
