#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace hopline::platform {

// How long each frame of a run took, for the on-screen counter and the report at the end of a run.
class FrameTimes {
public:
    void Add(float seconds) { _seconds.push_back(seconds); }
    std::size_t count() const { return _seconds.size(); }
    // The frame time that `percent` of the frames took at most (nearest rank); 0 with no frames.
    float Percentile(float percent) const;
    // The mean of the last `frames` frames (fewer when the run is younger); 0 with no frames.
    float MeanOfLast(std::size_t frames) const;
    // "frames 600, median 16.7 ms, 95th 18.2 ms, 99th 21.0 ms, peak memory 171 MB": the percentiles and the
    // process's peak resident memory.
    std::string Report() const;

private:
    std::vector<float> _seconds;
};

}  // namespace hopline::platform
