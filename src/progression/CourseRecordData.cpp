/*
 * Keeps one best time per course id and converts the table to and from JSON. Reading goes through
 * at(), which throws on a missing field, so one incomplete entry fails the whole table.
 */
#include "progression/CourseRecordData.h"

#include <algorithm>

#include "platform/data/Json.h"

namespace hopline {

void CourseRecordData::Save(const std::string& course, float time) {
    auto found = std::find_if(courses.begin(), courses.end(), [&](const Entry& e) { return e.course == course; });
    // A first time is stored as given; after 31.5, a 30.2 replaces it, while 33.0 or an equal time
    // changes nothing.
    if (found == courses.end())
        courses.push_back(Entry{course, time});
    else if (time < found->time)
        found->time = time;
}

void from_json(const nlohmann::json& json, CourseRecordData::Entry& entry) {
    entry.course = json.at("course").get<std::string>();
    entry.time = platform::JsonFloat(json.at("time"));
}

void to_json(nlohmann::json& json, const CourseRecordData::Entry& entry) {
    json = {{"course", entry.course}, {"time", entry.time}};
}

void from_json(const nlohmann::json& json, CourseRecordData& records) {
    records.courses = json.at("courses").get<std::vector<CourseRecordData::Entry>>();
}

void to_json(nlohmann::json& json, const CourseRecordData& records) { json = {{"courses", records.courses}}; }

}  // namespace hopline
