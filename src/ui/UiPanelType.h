#pragma once

namespace hopline {

// The screens the panel manager switches between; 0 to 6 are also the screens' places in its list, and Empty
// hides them all.
enum class UiPanelType {
    MainMenu = 0,
    Finish = 1,
    Search = 2,
    GamePlay = 3,
    WorldRecord = 4,
    Tournament = 5,
    TournamentFinish = 6,
    Empty = 7
};

}  // namespace hopline
