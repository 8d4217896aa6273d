#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/StaticState.h"

namespace hopline {

class Controller;
class RankItem;

// The in-race rank list: five rows, row i showing place i + 1, fed by the live ranking and by finishes and
// eliminations. One per scene; a second copy destroys itself.
class RankingManager : public platform::Component {
public:
    static inline platform::Instance<RankingManager> Instance;

    std::vector<RankItem*> rankItems;

    void Awake() override;
    void OnDestroy() override;

    // Before every race: rows emptied, one shown per racer, none for a race run alone.
    void ResetRanking();
    // Each racer's current place into its row; the last live racer's row is marked.
    void SetRanking();
    // Freezes the row of `rank` on the racer.
    void PlayerFinished(Controller* controller, int rank);
    // Marks the row of the racer just eliminated (the place after the live ones).
    void EliminatePlayer();

private:
    RankItem* Row(int index) const;

    std::vector<Controller*> _players;
    bool _duplicate = false;
};

}  // namespace hopline
