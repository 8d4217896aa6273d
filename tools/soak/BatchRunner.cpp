/*
 * Works through a list of batches with a limited number of child processes at once. Run starts
 * children until the limit is reached, waits for any one to end, has Check examine it, and then
 * fills the free place. A batch's index in the list names its files and is kept under the child's
 * process id, which is how an ended child is traced back to its batch and output.
 */
#include "BatchRunner.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <map>

// POSIX leaves it to the program to declare this variable. The children are given this process's
// environment through it.
extern char** environ;

namespace hopline::soak {
namespace {

// For messages only: the arguments are joined by spaces without quoting, and the data folder that
// Start adds is left out.
std::string CommandLine(const std::filesystem::path& hopline, const Batch& batch) {
    std::string line = hopline.string();
    for (const std::string& arg : batch.Arguments()) line += " " + arg;
    return line;
}

}  // namespace

// At least one job is needed, as with 0 Run would never start a child.
BatchRunner::BatchRunner(std::filesystem::path hopline, std::filesystem::path work, int jobs)
    : _hopline(std::move(hopline)), _work(std::move(work)), _jobs(std::max(jobs, 1)) {}

// Index 7 with "out" gives batch-00007.out; the padding keeps the files in batch order when sorted
// by name.
std::filesystem::path BatchRunner::FileOf(int index, const char* what) const {
    return _work / fmt::format("batch-{:05}.{}", index, what);
}

// The child's output goes to files, read once it has ended: no pipe can fill up and stall it.
int BatchRunner::Start(const Batch& batch, int index) const {
    std::vector<std::string> args = {_hopline.string()};
    for (const std::string& arg : batch.Arguments()) args.push_back(arg);
    args.push_back("--data-dir");
    args.push_back(FileOf(index, "data").string());
    // These pointers lead into the strings of args, so args must be complete before they are taken
    // and must outlive the spawn. The null pointer marks the end of the list.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string out = FileOf(index, "out").string();
    const std::string err = FileOf(index, "err").string();
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // posix_spawn returns an error number, 0 on success, and does not search PATH for the program.
    const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failed ? -1 : pid;
}

void BatchRunner::Check(const Batch& batch, int index, int status, SoakFigures& figures) const {
    const std::string command = CommandLine(_hopline, batch);
    auto fault = [&](const std::string& what) {
        // Only the first 20 faults are kept as text; the counters go on counting.
        if (figures.faults.size() < 20) figures.faults.push_back(what + "\n    " + command);
    };
    // A failed exit does not end the check: the output is still read, so one batch can add several
    // faults.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ++figures.crashes;
        fault(WIFSIGNALED(status) ? fmt::format("killed by signal {}", WTERMSIG(status))
                                  : fmt::format("exit code {}", WEXITSTATUS(status)));
    }
    std::ifstream err(FileOf(index, "err"));
    for (std::string line; std::getline(err, line);)
        if (line.find("error:") != std::string::npos || line.find("[error]") != std::string::npos) {
            ++figures.errorLines;
            fault("error line: " + line);
        }
    std::ifstream out(FileOf(index, "out"));
    int reports = 0;
    // The count goes up in the loop header so that continue does not skip it. Inside the body it
    // is still the index from 0, hence the + 1 in the message.
    for (std::string line; std::getline(out, line); ++reports) {
        const std::vector<std::string> problems = ReportProblems(line, batch.asked);
        if (problems.empty()) continue;
        // Counts reports, not problems: a report with three problems adds one here, and only its
        // first is quoted.
        ++figures.impossible;
        fault(fmt::format("race {} of the batch: {}", reports + 1, problems.front()));
    }
    figures.races += reports;
    if (reports != batch.races) fault(fmt::format("{} reports instead of {}", reports, batch.races));
}

SoakFigures BatchRunner::Run(const std::vector<Batch>& batches) {
    std::filesystem::create_directories(_work);
    SoakFigures figures;
    std::map<pid_t, int> running;
    std::size_t next = 0;
    while (next < batches.size() || !running.empty()) {
        while (next < batches.size() && static_cast<int>(running.size()) < _jobs) {
            const int pid = Start(batches[next], static_cast<int>(next));
            // A batch that could not be started counts as a crash but not among the batches run,
            // and the loop moves on to the next.
            if (pid < 0) {
                ++figures.crashes;
                if (figures.faults.size() < 20)
                    figures.faults.push_back("cannot start " + CommandLine(_hopline, batches[next]));
            } else {
                running[pid] = static_cast<int>(next);
            }
            ++next;
        }
        int status = 0;
        // Waits for whichever child ends first. With 2 jobs and 5 batches, 0 and 1 start together,
        // and if 1 ends first, batch 2 starts while 0 still runs.
        const pid_t done = waitpid(-1, &status, 0);
        if (done < 0) break;
        const auto found = running.find(done);
        // A child that was not started here has no batch to check.
        if (found == running.end()) continue;
        Check(batches[static_cast<std::size_t>(found->second)], found->second, status, figures);
        running.erase(found);
        ++figures.batches;
    }
    return figures;
}

}  // namespace hopline::soak
