/*
 * Fills one course's entry from the game's course list, the stored records and the world-record
 * table, and starts an attempt on that course. UpdateItem works out isUnlocked and BreakRecord
 * relies on it, so the entry must be updated after mapID is set and again after progress changes.
 * Until the first update it stays locked.
 */
#include "ui/RecordMapItem.h"

#include <algorithm>

#include "core/GameManager.h"
#include "course/CourseDefinition.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/Values.h"
#include "ui/RecordSentence.h"
#include "ui/UiWidgets.h"
#include "ui/WorldRecordUi.h"

namespace hopline {
namespace {

// A course is open once it has been completed, and so is the one the seasons lead to next.
bool Reached(const GameManager& game, int map) {
    const std::vector<int> completed = Values::GetCompletedMapIDs();
    if (std::find(completed.begin(), completed.end(), map) != completed.end()) return true;
    // The order of mapList decides which course comes next: its numbers count from 1 and the
    // completed ids from 0, and the first one not completed is the open one. With mapList 1, 3, 2
    // and only id 0 completed, 3 gives id 2, so map 2 is open and map 1 is not.
    for (int number : game.mapList)
        if (std::find(completed.begin(), completed.end(), number - 1) == completed.end()) return number - 1 == map;
    return false;
}

}  // namespace

void RecordMapItem::Bind(const UiWidgets& w) {
    mapTitle = w.Get<platform::Label>("mapTitle");
    worldRecordSecond = w.Get<platform::Label>("worldRecordSecond");
    personalRecordSecond = w.Get<platform::Label>("personalRecordSecond");
    percentage = w.Get<platform::Label>("percentage");
    mapImage = w.Get<platform::Image>("mapImage");
    breakButton = w.Get<platform::Button>("breakButton");
    lockImage = w.Find("lockImage");
    worldRecordTitle = w.Get<platform::Label>("worldRecordTitle");
    personalRecordTitle = w.Get<platform::Label>("personalRecordTitle");
    percentileTitle = w.Get<platform::Label>("percentileTitle");
}

void RecordMapItem::Start() {
    platform::Ref<RecordMapItem> self = this;
    breakButton->onClick.Subscribe([self] {
        if (self) self->BreakRecord();
    });
}

void RecordMapItem::UpdateItem() {
    GameManager* game = GameManager::Instance;
    if (!game) return;
    // An id outside the list or an empty entry in it gives a blank title and a locked button.
    const bool course =
        mapID >= 0 && mapID < static_cast<int>(game->levels.size()) && game->levels[static_cast<std::size_t>(mapID)];
    mapTitle->SetText(course ? game->levels[static_cast<std::size_t>(mapID)]->name : std::string());
    if (WorldRecordUi* records = worldRecordUi.Get()) mapImage->sprite = records->MapSprite(mapID);
    worldRecordSecond->SetText(RecordSentence::WorldRecord(game->worldRecord, mapID));
    personalRecordSecond->SetText(RecordSentence::PersonalRecord(mapID));
    percentage->SetText(RecordSentence::Percentage(game->worldRecord, mapID));
    isUnlocked = course && Reached(*game, mapID);
    lockImage->SetActive(!isUnlocked);
    breakButton->interactable = isUnlocked;
}

void RecordMapItem::BreakRecord() {
    if (!isUnlocked) return;
    // Either call goes ahead without the other object.
    if (WorldRecordUi* records = worldRecordUi.Get()) records->SetNewMapID(mapID);
    if (GameManager* game = GameManager::Instance) game->StartGameToWorldRecord(mapID);
}

}  // namespace hopline
