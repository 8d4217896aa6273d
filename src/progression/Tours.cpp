/*
 * Reads and writes the tour list as JSON, with Load taking it from a file and the conversion
 * functions handling the list and each tour in it.
 */
#include "progression/Tours.h"

#include <fmt/format.h>

#include "platform/data/Json.h"
#include "platform/data/TextFile.h"

namespace hopline {

platform::Result<Tours> Tours::Load(const std::filesystem::path& path) {
    platform::Result<std::string> text = platform::ReadTextFile(path);
    if (!text) return platform::Failure{text.Error()};
    platform::Result<Tours> tours = platform::FromJson<Tours>(*text);
    // The parse error knows nothing of the file, so the path is put in front.
    if (!tours) return platform::Failure{fmt::format("{}: {}", path.string(), tours.Error())};
    return tours;
}

// A tour missing any field is rejected as a whole so a half-written remote list never opens a broken tour.
void from_json(const nlohmann::json& json, TourInfo& tour) {
    tour.tourID = platform::JsonInt(json.at("tourID"));
    tour.entryFee = platform::JsonInt(json.at("entryFee"));
    tour.reward = platform::JsonInt(json.at("reward"));
    tour.mapIds = platform::JsonInts(json.at("mapIds"));
    tour.openLevel = platform::JsonInt(json.at("openLevel"));
}

// The keys must match those from_json demands. Cups won are left out because they live in the
// preferences store.
void to_json(nlohmann::json& json, const TourInfo& tour) {
    json = nlohmann::json{{"tourID", tour.tourID},
                          {"entryFee", tour.entryFee},
                          {"reward", tour.reward},
                          {"mapIds", tour.mapIds},
                          {"openLevel", tour.openLevel}};
}

void from_json(const nlohmann::json& json, Tours& tours) {
    tours.tourInfos = json.at("tourInfos").get<std::vector<TourInfo>>();
}

// The inner braces make a key and value pair; without them the library would build a two-element
// array.
void to_json(nlohmann::json& json, const Tours& tours) { json = nlohmann::json{{"tourInfos", tours.tourInfos}}; }

}  // namespace hopline
