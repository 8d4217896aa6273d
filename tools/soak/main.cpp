// hopline-soak: runs thousands of seeded headless races over every course and checks each report.
// hopline-soak --hopline build/test/src/hopline --courses 6 --races 3000 -j 4
#include <CLI/CLI.hpp>
#include <cstdio>

#include "BatchRunner.h"
#include "SoakPlan.h"

// Turns the options into a plan of batches, has the runner work through them, and reduces the
// figures to an exit status a script can test.
int main(int argc, char** argv) {
    CLI::App app("Seeded headless races over every course; any crash, error line or impossible report fails");
    std::string hopline;
    std::string work = "soak-work";
    int courses = 6;
    int races = 3000;
    int perBatch = 25;
    int jobs = 4;
    std::uint64_t seed = 1;
    app.add_option("--hopline", hopline, "The game to run")->required();
    app.add_option("--courses", courses, "Courses to spread the races over (map 0 to N - 1)")
        ->check(CLI::Range(1, 1000));
    app.add_option("--races", races, "Races in all")->check(CLI::Range(1, 1000000));
    // Sets how the total is cut up: the default 3000 races at 25 each need at least 120 processes.
    app.add_option("--per-process", perBatch, "Races each process runs (--races of hopline)")
        ->check(CLI::Range(1, 10000));
    app.add_option("-j,--jobs", jobs, "Processes at a time")->check(CLI::Range(1, 64));
    app.add_option("--seed", seed, "Seed of the first race");
    app.add_option("--work", work, "Folder for the processes' output and data folders");
    // Returns from main on a bad option, a failed range check or `--help`, so the plan below only
    // sees values within the ranges above.
    CLI11_PARSE(app, argc, argv);

    const auto batches = hopline::soak::PlanSoak(courses, races, perBatch, seed);
    hopline::soak::BatchRunner runner(hopline, work, jobs);
    const hopline::soak::SoakFigures figures = runner.Run(batches);
    // Faults come first so that the totals end the output.
    for (const std::string& fault : figures.faults) std::printf("fault: %s\n", fault.c_str());
    std::printf("soak: %d processes, %d races, %d crashes, %d error lines, %d impossible reports\n", figures.batches,
                figures.races, figures.crashes, figures.errorLines, figures.impossible);
    // The fault list is tested beside the counters, so a fault that none of them counted still
    // fails the soak.
    const bool sound =
        figures.crashes == 0 && figures.errorLines == 0 && figures.impossible == 0 && figures.faults.empty();
    return sound ? 0 : 1;
}
