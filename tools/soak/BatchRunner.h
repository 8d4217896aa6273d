#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "SoakPlan.h"

namespace hopline::soak {

// The soak's figures and the first faults found, each naming its batch's command line.
struct SoakFigures {
    int batches = 0;
    int races = 0;
    int crashes = 0;
    int impossible = 0;
    int errorLines = 0;
    std::vector<std::string> faults;
};

// Runs the batches as `hopline` processes, `jobs` at a time, each with its own data folder and output files
// under `work`, and checks every process's exit, its error lines and each of its reports.
class BatchRunner {
public:
    BatchRunner(std::filesystem::path hopline, std::filesystem::path work, int jobs);

    SoakFigures Run(const std::vector<Batch>& batches);

private:
    struct Running;

    int Start(const Batch& batch, int index) const;
    void Check(const Batch& batch, int index, int status, SoakFigures& figures) const;
    std::filesystem::path FileOf(int index, const char* what) const;

    std::filesystem::path _hopline;
    std::filesystem::path _work;
    int _jobs;
};

}  // namespace hopline::soak
