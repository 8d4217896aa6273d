/*
 * Stores what one row shows. Once PlayerFinished sets the finished flag, SetPlayer changes nothing
 * until ResetItem clears it, whereas an elimination mark leaves the row open to further SetPlayer
 * calls.
 */
#include "core/RankItem.h"

#include "movement/Controller.h"

namespace hopline {

void RankItem::ResetItem() {
    _rank = 0;
    _player = nullptr;
    _isLastPlayer = false;
    _finished = false;
    _eliminated = false;
    _finishedName.clear();
}

void RankItem::SetPlayer(int index, Controller* player, bool isLastPlayer) {
    if (_finished) return;
    _rank = index;
    _player = player;
    _isLastPlayer = isLastPlayer;
}

void RankItem::PlayerFinished(int rank, const std::string& name) {
    _rank = rank;
    _finishedName = name;
    _finished = true;
}

void RankItem::EliminatePlayer() { _eliminated = true; }

}  // namespace hopline
