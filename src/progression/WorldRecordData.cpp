/*
 * Reads the world-record table from JSON and answers, for a map index, what the record is and how
 * far a time lies from it. Load passes the file's text to Parse and puts the path in front of an
 * error Parse reports. Parse refuses a table with a record that is not above zero, so the
 * percentage can divide by a parsed record without a check. Both queries look their entry up
 * through Find.
 */
#include "progression/WorldRecordData.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/data/Json.h"
#include "platform/data/TextFile.h"
#include "progression/CourseIds.h"

namespace hopline {
namespace {

constexpr double kSpreadExponent = 1.65;

}  // namespace

platform::Result<WorldRecordData> WorldRecordData::Load(const std::filesystem::path& path) {
    platform::Result<std::string> text = platform::ReadTextFile(path);
    if (!text) return platform::Failure{text.Error()};
    platform::Result<WorldRecordData> table = Parse(*text);
    if (!table) return platform::Failure{fmt::format("{}: {}", path.string(), table.Error())};
    return table;
}

platform::Result<WorldRecordData> WorldRecordData::Parse(std::string_view text) {
    platform::Result<WorldRecordData> table = platform::FromJson<WorldRecordData>(text);
    if (!table) return table;
    // The negated test also refuses NaN, which "<= 0" would let through.
    for (const MapWorldRecordData& entry : table->worldRecordData)
        if (!(entry.worldRecord > 0.0f))
            return platform::Failure{fmt::format("map {} has a world record of {}",
                                                 entry.course.empty() ? std::to_string(entry.mapID) : entry.course,
                                                 entry.worldRecord)};
    return table;
}

// The callers name a map index; an entry names its course by id, or by map number in an older table.
const MapWorldRecordData* WorldRecordData::Find(int mapID) const {
    const std::string course = CourseIds::Of(mapID);
    // The first match wins. Index 4 matches an old entry numbered 5; an index whose id is empty
    // matches no entry that names a course. The pointer goes stale once the vector changes.
    for (const MapWorldRecordData& entry : worldRecordData)
        if (entry.course.empty() ? entry.mapID == mapID + 1 : !course.empty() && entry.course == course) return &entry;
    return nullptr;
}

float WorldRecordData::GetWorldRecordDataOfMap(int mapID) const {
    const MapWorldRecordData* entry = Find(mapID);
    return entry ? entry->worldRecord : 0.0f;
}

float WorldRecordData::GetPercentageOfPersonalRecord(int mapID, float time) const {
    const MapWorldRecordData* entry = Find(mapID);
    if (!entry || time <= 0.0f) return 0.0f;
    // Record 40, time 60: ratio 1.5, to the power 1.65 about 1.95, result about 48.8.
    const double ratio = static_cast<double>(time) / entry->worldRecord;
    return static_cast<float>(100.0 - 100.0 / std::pow(ratio, kSpreadExponent));
}

void from_json(const nlohmann::json& json, MapWorldRecordData& data) {
    // An entry with both keys goes by its course, and mapID is not read.
    if (json.contains("course"))
        data.course = json.at("course").get<std::string>();
    else
        data.mapID = platform::JsonInt(json.at("mapID"));
    data.worldRecord = platform::JsonFloat(json.at("worldRecord"));
}

void from_json(const nlohmann::json& json, WorldRecordData& table) {
    table.worldRecordData = json.at("worldRecordData").get<std::vector<MapWorldRecordData>>();
}

}  // namespace hopline
