#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "platform/data/Result.h"

namespace hopline::platform {

// Values read from files that every race reads again, kept while a file's text stays the same: an edited file is
// read afresh, and only a value that read soundly is kept. A handful of files at most are kept at once.
template <class T>
class ParsedTextCache {
public:
    // What `parse(text)` gives for the file at `path`, or what it gave the last time the file held this text.
    template <class Parse>
    Result<T> Get(const std::filesystem::path& path, std::string text, const Parse& parse) {
        const auto at = _kept.find(path.string());
        if (at != _kept.end() && at->second.text == text) return at->second.value;
        Result<T> value = parse(text);
        if (!value) return value;
        if (_kept.size() >= kMostKept) _kept.clear();
        _kept.insert_or_assign(path.string(), Entry{std::move(text), *value});
        return value;
    }

private:
    static constexpr std::size_t kMostKept = 16;
    struct Entry {
        std::string text;
        T value;
    };
    std::map<std::string, Entry> _kept;
};

}  // namespace hopline::platform
