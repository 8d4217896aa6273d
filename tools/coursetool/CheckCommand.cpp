/*
 * Loads each course file, collects its problems and prints them as text or JSON, while the exit
 * status is gathered over the whole list.
 */
#include "CheckCommand.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "CourseCheck.h"
#include "course/CourseLoader.h"

namespace hopline {
namespace {

// A file that fails to load yields a single problem under the element "file", so the printing and
// the exit status need no separate error path.
std::vector<CourseProblem> ProblemsOf(const std::filesystem::path& file) {
    platform::Result<CourseLoader::CoursePtr> course = CourseLoader::Load(file);
    if (!course) return {{"file", course.Error()}};
    return CourseCheck::Run(**course);
}

void PrintText(const std::filesystem::path& file, const std::vector<CourseProblem>& problems) {
    for (const CourseProblem& problem : problems)
        std::printf("%s: %s: %s\n", file.filename().c_str(), problem.element.c_str(), problem.message.c_str());
}

// Prints an object for a file without problems too, with "ok" true and an empty list, where the
// text form prints nothing.
void PrintJson(const std::filesystem::path& file, const std::vector<CourseProblem>& problems) {
    nlohmann::json list = nlohmann::json::array();
    for (const CourseProblem& problem : problems)
        list.push_back({{"element", problem.element}, {"message", problem.message}});
    const nlohmann::json report = {{"file", file.filename().string()}, {"ok", problems.empty()}, {"problems", list}};
    std::printf("%s\n", report.dump().c_str());
}

}  // namespace

int RunCheckCommand(const std::vector<std::filesystem::path>& files, bool json) {
    // Once set to 1 the status stays there, and the remaining files are still checked. An empty
    // list of files gives 0.
    int status = 0;
    for (const std::filesystem::path& file : files) {
        const std::vector<CourseProblem> problems = ProblemsOf(file);
        if (json)
            PrintJson(file, problems);
        else
            PrintText(file, problems);
        if (!problems.empty()) status = 1;
    }
    return status;
}

}  // namespace hopline
