// Stored JSON records: the personal bests ("MyRecords" by map index, "CourseRecords" by course id), the tours (remote
// "TourInfos" and data/tours.json), the world-record table, the per-map racer counts (remote "LevelInfo") and the
// social-media promotion (remote "SocialMediaCharacter").
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "QuietLog.h"
#include "core/LevelPlayerInfo.h"
#include "platform/data/Json.h"
#include "progression/CourseRecordData.h"
#include "progression/LevelRecordData.h"
#include "progression/Tours.h"
#include "progression/WorldRecordData.h"
#include "store/PromoCharacter.h"

using namespace hopline;

namespace {

// A record that read must write a text that reads again, or the next run would lose it.
template <class T>
void ReadsBack(const T& record) {
    if (!platform::FromJson<T>(platform::ToJson(record))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto records = platform::FromJson<LevelRecordData>(text)) {
        for (const MapData& entry : records->mapData) records->SaveTimeOfMap(entry.mapID, entry.time);
        ReadsBack(*records);
    }
    if (auto records = platform::FromJson<CourseRecordData>(text)) {
        for (const CourseRecordData::Entry& entry : records->courses) records->Save(entry.course, entry.time);
        ReadsBack(*records);
    }
    if (auto tours = platform::FromJson<Tours>(text)) ReadsBack(*tours);
    if (auto table = WorldRecordData::Parse(text)) {
        for (const MapWorldRecordData& entry : table->worldRecordData)
            (void)table->GetPercentageOfPersonalRecord(entry.mapID, 60.0f);
    }
    if (auto info = platform::FromJson<LevelPlayerInfo>(text)) ReadsBack(*info);
    (void)platform::FromJson<PromoCharacter>(text);
    return 0;
}
