#include "PlotCommand.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "CoursePlot.h"
#include "FlightPaths.h"
#include "course/CourseLoader.h"

namespace hopline {

int RunPlotCommand(const std::filesystem::path& file, const std::filesystem::path& output, bool json) {
    platform::Result<CourseLoader::CoursePtr> course = CourseLoader::Load(file);
    if (!course) {
        std::fprintf(stderr, "hopline-course: %s\n", course.Error().c_str());
        return 1;
    }
    const std::vector<FlightPath> flights = FlightPaths::Simulate(**course);
    std::ofstream out(output, std::ios::binary);
    out << CoursePlot::Svg(**course, flights);
    out.close();
    if (!out) {
        std::fprintf(stderr, "hopline-course: %s: cannot be written\n", output.string().c_str());
        return 1;
    }
    if (json) {
        const nlohmann::json report = {
            {"file", file.filename().string()}, {"output", output.string()}, {"flights", flights.size()}};
        std::printf("%s\n", report.dump().c_str());
    } else {
        std::printf("%s: %zu flights drawn into %s\n", file.filename().c_str(), flights.size(), output.c_str());
    }
    return 0;
}

}  // namespace hopline
