#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hopline {

// The personal bests as stored by course id: {"courses":[{"course":"01_meadow_dash","time":31.5},...]}. Courses
// that are not in this build keep their entries, so a course that comes back finds its time.
struct CourseRecordData {
    struct Entry {
        std::string course;
        float time = 0.0f;
    };

    std::vector<Entry> courses;

    // Keeps the smaller of the stored and the given time.
    void Save(const std::string& course, float time);
};

void from_json(const nlohmann::json& json, CourseRecordData::Entry& entry);
void to_json(nlohmann::json& json, const CourseRecordData::Entry& entry);
void from_json(const nlohmann::json& json, CourseRecordData& records);
void to_json(nlohmann::json& json, const CourseRecordData& records);

}  // namespace hopline
