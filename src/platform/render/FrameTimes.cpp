/*
 * Summarises the recorded frame times as percentiles and a recent mean, and formats them with the
 * process's peak memory. Times are held in seconds, in the order added, and the report converts
 * them to milliseconds.
 */
#include "platform/render/FrameTimes.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace hopline::platform {
namespace {

// Linux reports the peak resident set in KiB.
double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

float FrameTimes::Percentile(float percent) const {
    if (_seconds.empty()) return 0;
    // Selection reorders its input, so it works on a copy; MeanOfLast relies on the recorded
    // order.
    std::vector<float> sorted = _seconds;
    const auto rank = static_cast<std::size_t>(std::ceil(double(percent) * double(sorted.size()) / 100.0));
    // For 95 percent of 600 frames the rank is 570 and the index 569. The clamp makes 0 percent
    // the fastest frame.
    const std::size_t index = std::clamp<std::size_t>(rank, 1, sorted.size()) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
    return sorted[index];
}

float FrameTimes::MeanOfLast(std::size_t frames) const {
    const std::size_t n = std::min(frames, _seconds.size());
    if (n == 0) return 0;
    return std::accumulate(_seconds.end() - static_cast<std::ptrdiff_t>(n), _seconds.end(), 0.0f) /
           static_cast<float>(n);
}

std::string FrameTimes::Report() const {
    return fmt::format("frames {}, median {:.1f} ms, 95th {:.1f} ms, 99th {:.1f} ms, peak memory {:.0f} MB", count(),
                       Percentile(50) * 1000, Percentile(95) * 1000, Percentile(99) * 1000, PeakMemoryMegabytes());
}

}  // namespace hopline::platform
