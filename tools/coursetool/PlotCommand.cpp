/*
 * Takes a course file to a finished picture in one pass: load, simulate, build the SVG text, write
 * it, report. PNG and SVG come from the same text, and the extension picks the writer. A step that
 * fails prints its reason to stderr and ends the command, so stdout carries only the report of a
 * success.
 */
#include "PlotCommand.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "CoursePlot.h"
#include "FlightPaths.h"
#include "PngPicture.h"
#include "course/CourseLoader.h"

namespace hopline {
namespace {

std::string WriteSvg(const std::string& svg, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << svg;
    // Closing flushes the buffer, so the test below sees a failed last write as well as a file
    // that did not open.
    out.close();
    return out ? "" : "cannot be written";
}

}  // namespace

int RunPlotCommand(const std::filesystem::path& file, const std::filesystem::path& output, bool json) {
    // Tested before the course is loaded, so a wrong name costs no simulation. The match is exact:
    // .PNG is refused.
    if (output.extension() != ".svg" && output.extension() != ".png") {
        std::fprintf(stderr, "hopline-course: %s: expected a picture name ending in .svg or .png\n", output.c_str());
        return 2;
    }
    platform::Result<CourseLoader::CoursePtr> course = CourseLoader::Load(file);
    if (!course) {
        std::fprintf(stderr, "hopline-course: %s\n", course.Error().c_str());
        return 1;
    }
    const std::vector<FlightPath> flights = FlightPaths::Simulate(**course);
    const std::string svg = CoursePlot::Svg(**course, flights);
    const std::string failed = output.extension() == ".png" ? WritePng(svg, output) : WriteSvg(svg, output);
    if (!failed.empty()) {
        std::fprintf(stderr, "hopline-course: %s: %s\n", output.string().c_str(), failed.c_str());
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
