#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline {

class Controller;

// One row of the in-race rank list: which racer holds the row's place, whether it is the last live one, and
// whether the row is frozen by a finish or marked by an elimination. The race screen draws the row from this state.
class RankItem : public platform::Component {
public:
    // Empties the row for a new race.
    virtual void ResetItem();
    // The racer now holding place `index`; ignored once the row is frozen.
    virtual void SetPlayer(int index, Controller* player, bool isLastPlayer);
    // Freezes the row on a racer's final place.
    virtual void PlayerFinished(int rank, const std::string& name);
    // Marks the row's racer as out of the race.
    virtual void EliminatePlayer();

    int rank() const { return _rank; }
    Controller* player() const { return _player.Get(); }
    bool isLastPlayer() const { return _isLastPlayer; }
    bool isFinished() const { return _finished; }
    bool isEliminated() const { return _eliminated; }
    const std::string& finishedName() const { return _finishedName; }

private:
    int _rank = 0;
    platform::Ref<Controller> _player;
    bool _isLastPlayer = false;
    bool _finished = false;
    bool _eliminated = false;
    std::string _finishedName;
};

}  // namespace hopline
