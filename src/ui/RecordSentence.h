#pragma once
#include <string>

namespace hopline {

struct WorldRecordData;

// The record texts the finish screen and the record list share, each written from the stored best time and the
// shipped world-record table: the world record, the personal best and the sentence that sets one against the
// other. A map without a personal best reads "-" for the best and the sentence.
class RecordSentence {
public:
    static constexpr const char* None = "-";
    static std::string WorldRecord(const WorldRecordData& table, int mapIndex);
    // The stored best time of the map, "-" when there is none.
    static std::string PersonalRecord(int mapIndex);
    static std::string Percentage(const WorldRecordData& table, int mapIndex);
    // The sentence for a personal best `time` whose share of racers ahead is `share`.
    static std::string Sentence(float time, float share);
};

}  // namespace hopline
