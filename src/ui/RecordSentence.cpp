/*
 * Turns stored best times and the world-record table into display texts, with Percentage fetching
 * the share for the stored best and Sentence wording a time and share without reading storage.
 */
#include "ui/RecordSentence.h"

#include "localisation/FillMark.h"
#include "localisation/MultiLanguageControl.h"
#include "localisation/TextKeys.h"
#include "platform/ui/NumberFormat.h"
#include "progression/MapRecordManager.h"
#include "progression/WorldRecordData.h"

namespace hopline {
namespace {

using platform::NumberFormat;

float StoredBest(int mapIndex) { return MapRecordManager::Instance().MyRecords().GetTimeOfMap(mapIndex); }

}  // namespace

std::string RecordSentence::WorldRecord(const WorldRecordData& table, int mapIndex) {
    return NumberFormat::Pattern(table.GetWorldRecordDataOfMap(mapIndex), "###.##");
}

std::string RecordSentence::PersonalRecord(int mapIndex) {
    const float best = StoredBest(mapIndex);
    // A stored time of zero or less counts as no record.
    return best > 0 ? NumberFormat::Pattern(best, "00.00") : None;
}

std::string RecordSentence::Percentage(const WorldRecordData& table, int mapIndex) {
    const float best = StoredBest(mapIndex);
    if (best <= 0) return None;
    return Sentence(best, table.GetPercentageOfPersonalRecord(mapIndex, best));
}

// English says how many racers the player beats; the other languages say which top share he is in, so the two
// sentences carry complementary numbers.
std::string RecordSentence::Sentence(float time, float share) {
    // A share of 12.5 gives "87.5%" in English and 12.5 in the other languages.
    if (MultiLanguageControl::CurrentLanguage() == Languages::EN)
        return "Your Score is Better Than " + NumberFormat::Pattern(100.0 - share, "##.##") + "% of Racers";
    // The marks are filled by symbol, so a translation may put the time before or after the share.
    const std::string text =
        FillMark(MultiLanguageControl::GetText(TextKeys::percentSentence), "*", NumberFormat::Pattern(share, "##.##"));
    return FillMark(text, "#", NumberFormat::Pattern(time, "00.00"));
}

}  // namespace hopline
