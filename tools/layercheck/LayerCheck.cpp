// Reads the two tables of docs/dependencies.md and reports every `#include "folder/..."` under a source tree that
// goes against them, one line per include. Exit 0: all includes follow the tables; 1: some do not; 2: the table or
// the tree cannot be read.
//
//     layercheck <dependencies.md> <src folder>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Row {
    std::set<std::string> allowed;
    bool everyFolder = false;
};

// Folder name to what it may include; a game row may also include any `platform/` folder, as the table says.
using Table = std::map<std::string, Row>;

const std::string platformPrefix = "platform/";

bool IsPlatform(const std::string& folder) { return folder.compare(0, platformPrefix.size(), platformPrefix) == 0; }

std::vector<std::string> BacktickedNames(const std::string& cell) {
    static const std::regex name("`([^`]+)`");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), name); it != std::sregex_iterator(); ++it) {
        std::string text = (*it)[1];
        // A trailing slash ("`platform/`") names the same folder as the bare name.
        if (!text.empty() && text.back() == '/') {
            text.pop_back();
        }
        names.push_back(text);
    }
    return names;
}

// A table row is "| `folder` | `a`, `b` |", "| `folder` | — |" or "| `folder` | every folder |".
std::optional<std::pair<std::string, Row>> ParseRow(const std::string& line) {
    static const std::regex row(R"(^\|\s*`([^`]+)`\s*\|(.*)\|\s*$)");
    std::smatch match;
    if (!std::regex_match(line, match, row)) {
        return std::nullopt;
    }
    Row parsed;
    const std::string cell = match[2];
    parsed.everyFolder = cell.find("every folder") != std::string::npos;
    for (const std::string& name : BacktickedNames(cell)) {
        parsed.allowed.insert(name);
    }
    return std::make_pair(std::string(match[1]), parsed);
}

std::optional<Table> ReadTable(const fs::path& file) {
    std::ifstream in(file);
    if (!in) {
        return std::nullopt;
    }
    Table table;
    std::string line;
    while (std::getline(in, line)) {
        if (auto row = ParseRow(line)) {
            table[row->first] = row->second;
        }
    }
    if (table.empty()) {
        return std::nullopt;
    }
    return table;
}

// The table folder a path lies in: "platform/scene" for "platform/scene/Log.h", "core" for "core/GameManager.h".
std::string FolderOf(const std::string& path) {
    const std::size_t first = path.find('/');
    if (first == std::string::npos) {
        return {};
    }
    std::string top = path.substr(0, first);
    if (top + "/" != platformPrefix) {
        return top;
    }
    const std::size_t second = path.find('/', first + 1);
    return second == std::string::npos ? top : path.substr(0, second);
}

bool MayInclude(const Table& table, const std::string& from, const std::string& target) {
    const Row& row = table.at(from);
    if (target == from || row.everyFolder || row.allowed.count(target) > 0) {
        return true;
    }
    return !IsPlatform(from) && IsPlatform(target);
}

// A target the table does not know (a quoted third-party header) is not the table's business, unless it claims to
// be part of the engine layer.
bool IsChecked(const Table& table, const std::string& target) { return table.count(target) > 0 || IsPlatform(target); }

bool IsSource(const fs::path& file) {
    static const std::set<std::string> extensions = {".h", ".hpp", ".cpp", ".cc", ".inl"};
    return extensions.count(file.extension().string()) > 0;
}

std::vector<fs::path> SourcesUnder(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && IsSource(entry.path())) {
            files.push_back(entry.path());
        }
    }
    // Sorted, so the report reads the same on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

int CheckFile(const Table& table, const fs::path& root, const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    const std::string from = FolderOf(fs::relative(file, root).generic_string());
    int violations = 0;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) {
            continue;
        }
        const std::string target = FolderOf(match[1]);
        if (!IsChecked(table, target)) {
            continue;
        }
        if (table.count(from) == 0) {
            std::cout << file.generic_string() << ":" << number << ": " << (from.empty() ? "src" : from)
                      << " is not in the table\n";
            ++violations;
        } else if (!MayInclude(table, from, target)) {
            std::cout << file.generic_string() << ":" << number << ": " << from << " may not include " << match[1]
                      << "\n";
            ++violations;
        }
    }
    return violations;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: layercheck <dependencies.md> <src folder>\n";
        return 2;
    }
    const std::optional<Table> table = ReadTable(argv[1]);
    if (!table) {
        std::cerr << "layercheck: no table rows in " << argv[1] << "\n";
        return 2;
    }
    const fs::path root = argv[2];
    if (!fs::is_directory(root)) {
        std::cerr << "layercheck: " << argv[2] << " is not a folder\n";
        return 2;
    }
    int violations = 0;
    for (const fs::path& file : SourcesUnder(root)) {
        violations += CheckFile(*table, root, file);
    }
    if (violations > 0) {
        std::cout << violations << " include(s) go against " << argv[1] << "\n";
    }
    return violations > 0 ? 1 : 0;
}
