/*
 * Builds the whole user interface from the layout files under the data folder's "ui". Each builder
 * loads a layout, adds the component that drives it, binds the widgets, and fills lists with rows
 * that have layouts of their own. BuildGameScreens calls the builders in an order that matters,
 * because some take what earlier ones made, and hands the results to one UiManagerNew. That
 * manager's object stays inactive until all its fields are set. The search stage and the loading
 * canvas stand outside the common screen frame.
 */
#include "ui/GameScreens.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "core/RankingManager.h"
#include "movement/Controller.h"
#include "platform/render/Camera.h"
#include "platform/render/FontAsset.h"
#include "platform/render/GradientBackground.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonFocus.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/OverlayStack.h"
#include "platform/ui/QuitRequest.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "store/StoreManager.h"
#include "ui/BannerSafeArea.h"
#include "ui/BonusFinishUi.h"
#include "ui/BonusLoadingUi.h"
#include "ui/DailyLoginUi.h"
#include "ui/DeveloperPanelKey.h"
#include "ui/FinishUi.h"
#include "ui/GamePlayUi.h"
#include "ui/LeaderboardItem.h"
#include "ui/LoadingPanel.h"
#include "ui/MainMenuUi.h"
#include "ui/PauseMenu.h"
#include "ui/ProgressBarScript.h"
#include "ui/RankItemView.h"
#include "ui/RecordMapItem.h"
#include "ui/SearchUi.h"
#include "ui/SearchingPlayer.h"
#include "ui/SettingsManager.h"
#include "ui/StageView.h"
#include "ui/StoreItemScript.h"
#include "ui/StoreUi.h"
#include "ui/TextSprite.h"
#include "ui/TourItem.h"
#include "ui/TournamentFinishUi.h"
#include "ui/TournamentSearchUI.h"
#include "ui/TournamentUI.h"
#include "ui/UiLayout.h"
#include "ui/UiManagerNew.h"
#include "ui/WorldRecordUi.h"

namespace hopline {
namespace {

using platform::GameObject;
using platform::Scene;

// The stage stands far below the course, so its camera sees nothing of the race.
constexpr glm::vec3 kStagePosition{0, -300, 0};
// Relative to the stage: with the stage at y = -300, the camera stands at (16, -297.8, 0) in the
// world.
constexpr glm::vec3 kStageCameraPosition{16, 2.2f, 0};
constexpr float kStageCameraFieldOfView = 36;
// Height of a racer's name above the place where that racer stands, in the place's own space.
constexpr float kNameHeight = 2.2f;
constexpr int kCountdownPixels = 360;
// The standings have room for a full race even when the scene has fewer racers.
constexpr std::size_t kLeastStandingsRows = 8;
// Also sets the tour numbers, which run from 0 to 3.
constexpr int kTourCount = 4;
constexpr int kRankRows = 5;

// Builds a switchable screen. Its root is left active here, unlike in BuildView, so the code that
// switches screens decides what is seen.
template <class Screen>
Screen* BuildScreen(Scene& scene, platform::Transform* canvas, const GameScreensSettings& settings,
                    const std::string& file) {
    UiWidgets widgets = UiLayout::Build(scene, canvas, settings.dataFolder / "ui" / file);
    auto* screen = widgets.root()->AddComponent<Screen>();
    screen->Bind(widgets);
    return screen;
}

// A view that is not a switchable screen: shown by activating it.
template <class View>
View* BuildView(Scene& scene, platform::Transform* canvas, const GameScreensSettings& settings,
                const std::string& file) {
    UiWidgets widgets = UiLayout::Build(scene, canvas, settings.dataFolder / "ui" / file);
    // Bound while inactive, so each view measures its widgets as the file lays them out.
    widgets.root()->SetActive(false);
    // The component is added to an inactive object and bound before anything activates it, so its
    // widgets are in place by the first showing.
    auto* view = widgets.root()->AddComponent<View>();
    view->Bind(widgets);
    return view;
}

// The layout already puts the script on the bar, so it is fetched here, not added. It draws on
// widgets from the whole menu layout and therefore gets the full set.
void BuildProgressBar(MainMenuUi& menu, const UiWidgets& widgets) {
    auto* bar = widgets.Get<ProgressBarScript>("progressBar");
    bar->Bind(widgets);
    menu.progressBarScript = bar;
}

// One tile per catalogue item in its tab's list; the store panel lies over the menu and hides with it.
void BuildStore(Scene& scene, MainMenuUi& menu, const GameScreensSettings& settings) {
    UiWidgets widgets =
        UiLayout::Build(scene, menu.gameObject()->transform(), settings.dataFolder / "ui" / "store.json");
    // Built inactive and shown once its tiles are in, so the store's first tab selection finds them all.
    widgets.root()->SetActive(false);
    auto* store = widgets.root()->AddComponent<StoreUi>();
    store->Bind(widgets);
    store->AddFigures(widgets, settings.drawModels, settings.modelAnimator);
    // Cuts off tiles that scroll outside the list's rectangle.
    widgets.Find("storeItemList")->AddComponent<platform::RectMask>();
    // The catalogue is read once, here, so the store manager must exist before the screens are
    // built; without it the store has no tiles.
    if (const StoreManager* manager = StoreManager::Instance)
        for (std::size_t tab = 0; tab < manager->typeDatas.size() && tab < StoreUi::TabCount; ++tab)
            for (const auto& item : manager->typeDatas[tab].Items) {
                UiWidgets tile = UiLayout::Build(scene, store->itemContainers[tab]->transform(),
                                                 settings.dataFolder / "ui" / "store_item.json");
                auto* rect = tile.root()->GetComponent<platform::RectTransform>();
                // Anchor and pivot both sit at the top centre, so a tile's position is measured
                // down from the top edge of its list.
                rect->SetAnchors({0.5f, 1}, {0.5f, 1});
                rect->SetPivot({0.5f, 1});
                auto* view = tile.root()->AddComponent<StoreItemScript>();
                view->Bind(tile);
                // The item is set after Bind, because showing it needs the tile's widgets.
                view->SetItem(item);
                // Tiles are kept per tab in catalogue order, so an index in the list matches the
                // index in that tab's items.
                store->items[tab].emplace_back(view);
            }
    platform::Ref<MainMenuUi> owner = &menu;
    // The store does not close itself through the menu directly; it calls back through a Ref,
    // which does nothing once the menu is gone.
    store->closed = [owner] {
        if (owner) owner->CloseStore();
    };
    menu.storePanel = widgets.root();
    // Copied from the store, so this has to follow the store's Bind, which finds the button.
    menu.closeStoreButton = store->closeStoreButton;
    widgets.root()->SetActive(true);
}

MainMenuUi* BuildMainMenu(Scene& scene, platform::Transform* canvas, const GameScreensSettings& settings) {
    UiWidgets widgets = UiLayout::Build(scene, canvas, settings.dataFolder / "ui" / "main_menu.json");
    auto* menu = widgets.root()->AddComponent<MainMenuUi>();
    menu->Bind(widgets);
    // Both this and the store write fields of the menu, so the menu component has to exist first.
    BuildProgressBar(*menu, widgets);
    BuildStore(scene, *menu, settings);
    return menu;
}

// One standings row per racer of the largest race, each from the row's own layout file.
void BuildStandings(Scene& scene, FinishUi& finish, const GameScreensSettings& settings) {
    platform::Transform* board = finish.leaderBoardPanel.leaderBoard->transform();
    // A scene with 5 racers still gets 8 rows, and one with 12 gets 12.
    const std::size_t rows = std::max<std::size_t>(settings.racers.size(), kLeastStandingsRows);
    for (std::size_t i = 0; i < rows; ++i) {
        UiWidgets widgets = UiLayout::Build(scene, board, settings.dataFolder / "ui" / "leaderboard_item.json");
        auto* item = widgets.root()->AddComponent<LeaderboardItem>();
        item->Bind(widgets);
        // Rows are added in the order they are created, so the first entry is also the first child
        // of the board.
        finish.leaderBoardPanel.leaderBoardItems.emplace_back(item);
    }
}

FinishUi* BuildFinish(Scene& scene, platform::Transform* canvas, const GameScreensSettings& settings) {
    UiWidgets widgets = UiLayout::Build(scene, canvas, settings.dataFolder / "ui" / "finish.json");
    auto* finish = widgets.root()->AddComponent<FinishUi>();
    finish->Bind(widgets);
    auto* bar = widgets.Get<ProgressBarScript>("progressBar");
    bar->Bind(widgets);
    finish->progressBarScript = bar;
    // The rows become children of the leaderBoard widget, which is known only after finish->Bind.
    BuildStandings(scene, *finish, settings);
    return finish;
}

// One record row per course the race manager holds, in map-index order, in a list that scrolls.
WorldRecordUi* BuildRecords(Scene& scene, platform::Transform* canvas, const GameScreensSettings& settings) {
    UiWidgets widgets = UiLayout::Build(scene, canvas, settings.dataFolder / "ui" / "world_record.json");
    auto* records = widgets.root()->AddComponent<WorldRecordUi>();
    records->Bind(widgets);
    auto* list = widgets.Get<platform::ScrollRect>("recordList");
    // The mask hides rows that lie outside the list while the content moves under it.
    widgets.Find("recordList")->AddComponent<platform::RectMask>();
    list->content = records->recordContent;
    // Without a race manager the list is built empty, and the screen itself still works as an
    // object to show.
    const int courses = settings.game ? static_cast<int>(settings.game->levels.size()) : 0;
    float height = 0;
    for (int map = 0; map < courses; ++map) {
        UiWidgets row = UiLayout::Build(scene, records->recordContent->transform(),
                                        settings.dataFolder / "ui" / "record_map_item.json");
        auto* item = row.root()->AddComponent<RecordMapItem>();
        item->Bind(row);
        // The index doubles as the course's number in the race manager's levels, so a row and its
        // course must stay in step.
        item->mapID = map;
        item->worldRecordUi = records;
        records->recordItems.emplace_back(item);
        // Summed from each row's own size, so changing the row layout needs no change here.
        height += row.root()->GetComponent<platform::RectTransform>()->size().y;
    }
    const float spacing = widgets.Get<platform::VerticalLayoutGroup>("recordContent")->spacing;
    // The content has to be as tall as its rows for the list to scroll to the end. Ten rows of 80
    // with a spacing of 8 need 800 + 9 * 8 = 872. The lower bound of 0 keeps an empty list from
    // getting a negative gap.
    records->recordContent->SetHeight(height + spacing * static_cast<float>(std::max(courses - 1, 0)));
    return records;
}

// The developer panel is part of the game but hidden; it wakes at once so its overrides are read from the first race.
void BuildDeveloperPanel(Scene& scene, platform::Transform* canvas, const GameScreensSettings& settings,
                         GameObject& manager) {
    UiWidgets widgets = UiLayout::Build(scene, canvas, settings.dataFolder / "ui" / "developer_settings.json");
    auto* panel = widgets.root()->AddComponent<SettingsManager>();
    panel->Bind(widgets);
    panel->gameObject()->SetActive(false);
    // The key handler lives on the manager's object, since the panel is inactive and could not be
    // the one to wake itself.
    manager.AddComponent<DeveloperPanelKey>()->panel = panel;
}

// Builds the 3D place where the racers are shown during the search, with its own floor, camera and
// one slot per racer, and enters each slot in the search screen.
GameObject* BuildStage(Scene& scene, SearchUi& search, const GameScreensSettings& settings) {
    GameObject* stage = scene.CreateGameObject("Search Platform");
    stage->transform()->SetPosition(kStagePosition);
    GameObject* floor = scene.CreateGameObject("Stage Floor", stage->transform());
    // Lowered by half its 0.5 thickness, so the floor's top lies at the stage's own zero, where
    // the racers' places are.
    floor->transform()->SetLocalPosition({0, -0.25f, 0});
    floor->AddComponent<platform::MeshRenderer>(
        platform::Mesh::Box({4, 0.5f, 16}),
        platform::Material::Create(platform::ShaderKind::Lit, platform::Color32(255, 196, 90), "Stage"));
    GameObject* view = scene.CreateGameObject("Stage Camera", stage->transform());
    view->transform()->SetLocalPosition(kStageCameraPosition);
    // The camera stands out along x and is turned a quarter turn to look back across the stage,
    // tilted a little.
    view->transform()->SetLocalEulerAngles({6, -90, 0});
    auto* camera = view->AddComponent<platform::Camera>();
    camera->fieldOfView = kStageCameraFieldOfView;
    // Each colour is given twice in a row, so the background changes between two colours only.
    platform::GradientBackground::Attach(
        *camera, platform::GradientBackground::CreateMaterial({0.55f, 0.35f, 0.95f, 1}, {0.55f, 0.35f, 0.95f, 1},
                                                              {1.0f, 0.6f, 0.75f, 1}, {1.0f, 0.6f, 0.75f, 1}));
    stage->AddComponent<StageView>()->stageCamera = camera;
    for (std::size_t i = 0; i < settings.racers.size(); ++i) {
        GameObject* place = scene.CreateGameObject("Searching Player " + std::to_string(i + 1), stage->transform());
        auto* slot = place->AddComponent<SearchingPlayer>();
        // Slot and racer share an index, so the slot shows the figure of that same racer.
        slot->playerMotor = settings.racers[i];
        slot->drawModels = settings.drawModels;
        slot->modelAnimator = settings.modelAnimator;
        GameObject* name = scene.CreateGameObject("Name", place->transform());
        name->transform()->SetLocalPosition({0, kNameHeight, 0});
        auto* label = name->AddComponent<platform::WorldText>();
        label->height = 0.3f;
        slot->playerName = label;
        // The search screen receives the slots in racer order.
        search.players.emplace_back(slot);
    }
    // Deactivated last, after every slot is filled; the panel manager gets the stage and with it
    // the decision when to show it.
    stage->SetActive(false);
    return stage;
}

// The race manager shows its countdown on the race screen's picture.
void GiveCountdown(GameManager* game, const UiWidgets& hud) {
    // A scene without a race manager has nobody to run a countdown, so its image is left as the
    // layout made it.
    if (!game) return;
    game->countDownImage = hud.Get<platform::Image>("countDownImage");
    // The pictures differ in width, "GO!" being wider than a single digit, so the image must not
    // stretch them to its own shape.
    game->countDownImage->preserveAspect = true;
    // Hidden until the race manager needs it, as no picture has been assigned to it yet.
    game->countDownImage->gameObject()->SetActive(false);
    const platform::FontAsset& font = *platform::FontAsset::Latin();
    // The pictures are drawn from the font once, here, so the countdown only has to swap them.
    game->count3 = TextSprite::Make("3", font, kCountdownPixels, platform::Color32(255, 214, 60));
    game->count2 = TextSprite::Make("2", font, kCountdownPixels, platform::Color32(255, 150, 40));
    game->count1 = TextSprite::Make("1", font, kCountdownPixels, platform::Color32(255, 90, 80));
    game->countGO = TextSprite::Make("GO!", font, kCountdownPixels, platform::Color32(110, 230, 90));
}

// The race screen's rank list: one row per place the rank list follows, under the race screen so it hides with it.
void BuildRankList(Scene& scene, platform::Transform* hud, const GameScreensSettings& settings) {
    UiWidgets list = UiLayout::Build(scene, hud, settings.dataFolder / "ui" / "rank_list.json");
    // The ranking manager gets an object of its own, outside the race screen, so hiding that
    // screen does not deactivate it.
    auto* ranking = scene.CreateGameObject("Ranking Manager")->AddComponent<RankingManager>();
    for (int place = 0; place < kRankRows; ++place) {
        UiWidgets row = UiLayout::Build(scene, list.root()->transform(), settings.dataFolder / "ui" / "rank_item.json");
        auto* item = row.root()->AddComponent<RankItemView>();
        item->Bind(row);
        // A row starts hidden, so no place shows before it has a racer.
        row.root()->SetActive(false);
        // Pushed in place order: entry 0 is the first place, entry 4 the fifth.
        ranking->rankItems.push_back(item);
    }
}

GamePlayUi* BuildHud(Scene& scene, platform::Transform* canvas, const GameScreensSettings& settings) {
    UiWidgets widgets = UiLayout::Build(scene, canvas, settings.dataFolder / "ui" / "gameplay.json");
    auto* hud = widgets.root()->AddComponent<GamePlayUi>();
    hud->Bind(widgets);
    GiveCountdown(settings.game, widgets);
    // Parented to the race screen's root, not to the canvas.
    BuildRankList(scene, widgets.root()->transform(), settings);
    return hud;
}

// Builds the popups that lie over the screens and connects their buttons. It needs ui.overlays and
// ui.mainMenuUi to be set already: the first is captured by the close handlers, the second shares
// the gold popup's widgets.
void BuildOverlays(Scene& scene, platform::Transform* canvas, const GameScreensSettings& settings, UiManagerNew& ui) {
    UiWidgets widgets = UiLayout::Build(scene, canvas, settings.dataFolder / "ui" / "overlays.json");
    ui.goldPopup = widgets.Find("goldPopup");
    ui.rateusPanel = widgets.Find("rateusPanel");
    ui.waitPanel = widgets.Find("waitPanel");
    ui.quitPanel = widgets.Find("quitPanel");
    if (MainMenuUi* menu = ui.mainMenuUi.Get()) menu->BindGoldPopup(widgets);
    platform::OverlayStack* overlays = ui.overlays.Get();
    // Closing goes through the overlay stack instead of a plain SetActive, so the stack's record
    // of what is open stays right.
    const auto closes = [overlays](platform::Button* button, GameObject* overlay) {
        platform::Ref<GameObject> target = overlay;
        button->onClick.Subscribe([overlays, target] { overlays->Close(target.Get()); });
    };
    closes(widgets.Get<platform::Button>("goldPopupClose"), ui.goldPopup.Get());
    closes(widgets.Get<platform::Button>("dontRateButton"), ui.rateusPanel.Get());
    closes(widgets.Get<platform::Button>("quitNoButton"), ui.quitPanel.Get());
    platform::Ref<UiManagerNew> manager = &ui;
    widgets.Get<platform::Button>("rateButton")->onClick.Subscribe([manager] {
        if (manager) manager->GoToStorePage();
    });
    // Only asks for the quit; the wait panel, by contrast, gets no button here, so code has to
    // take it away.
    widgets.Get<platform::Button>("quitYesButton")->onClick.Subscribe([] { platform::QuitRequest::Request(); });
    // Hidden only after the lookups and handlers above are done.
    for (GameObject* overlay : {ui.goldPopup.Get(), ui.rateusPanel.Get(), ui.waitPanel.Get(), ui.quitPanel.Get()})
        overlay->SetActive(false);
}

void BuildLoading(Scene& scene, const GameScreensSettings& settings) {
    platform::Canvas* canvas = platform::Canvas::Create(scene, "Loading Canvas");
    // A separate canvas with a high order, so the loading panel covers the UI canvas, whose order
    // is left at its default.
    canvas->sortingOrder = 100;
    UiWidgets widgets = UiLayout::Build(scene, canvas->transform(), settings.dataFolder / "ui" / "loading.json");
    widgets.root()->AddComponent<LoadingPanel>()->Bind(widgets);
}

TournamentSearchUI* BuildTournamentSearch(Scene& scene, platform::Transform* parent,
                                          const GameScreensSettings& settings) {
    UiWidgets widgets = UiLayout::Build(scene, parent, settings.dataFolder / "ui" / "tournament_search.json");
    auto* search = widgets.root()->AddComponent<TournamentSearchUI>();
    search->Bind(widgets);
    // Bound first and hidden afterwards, the reverse of BuildView.
    widgets.root()->SetActive(false);
    return search;
}

// The four tours, each from the tour's layout file, and the pairing view over the bracket, all inside the
// tournament screen so they hide with it.
TournamentUI* BuildTournament(Scene& scene, platform::Transform* canvas, const GameScreensSettings& settings,
                              WorldRecordUi* records) {
    UiWidgets widgets = UiLayout::Build(scene, canvas, settings.dataFolder / "ui" / "tournament.json");
    auto* tournament = widgets.root()->AddComponent<TournamentUI>();
    tournament->Bind(widgets);
    for (int tour = 0; tour < kTourCount; ++tour) {
        UiWidgets row =
            UiLayout::Build(scene, tournament->tourListGo->transform(), settings.dataFolder / "ui" / "tour_item.json");
        auto* item = row.root()->AddComponent<TourItem>();
        item->Bind(row);
        // Numbered from 0 in list order, so each row knows which tour it stands for.
        item->tourID = tour;
        // Every tour row refers to the same records screen, which therefore has to be built before
        // the tournament.
        item->worldRecordUi = records;
        tournament->tourItems.emplace_back(item);
    }
    tournament->searchUIGo = BuildTournamentSearch(scene, widgets.root()->transform(), settings);
    return tournament;
}

}  // namespace

UiManagerNew* BuildGameScreens(Scene& scene, const GameScreensSettings& settings) {
    platform::Canvas* canvas = platform::Canvas::Create(scene, "UI Canvas");
    // One frame holds all the screens, so the banner component on it acts on them together and no
    // screen needs code for it.
    platform::RectTransform* frame = platform::Canvas::CreateElement(scene, "Screens", canvas->transform());
    frame->gameObject()->AddComponent<BannerSafeArea>();
    platform::Transform* root = frame->transform();
    GameObject* managerObject = scene.CreateGameObject("Ui Manager");
    // Built inactive, so the panel manager wakes with every screen in its place.
    managerObject->SetActive(false);
    auto* ui = managerObject->AddComponent<UiManagerNew>();
    // Set before any builder runs, because the popups and the pause menu are both given this
    // stack.
    ui->overlays = managerObject->AddComponent<platform::OverlayStack>();
    managerObject->AddComponent<platform::ButtonFocus>();
    ui->mainMenuUi = BuildMainMenu(scene, root, settings);
    // Kept in a typed local as well, because BuildStage adds its slots to this screen further
    // down.
    auto* search = BuildScreen<SearchUi>(scene, root, settings, "search.json");
    ui->searchUi = search;
    ui->gamePlayUi = BuildHud(scene, root, settings);
    ui->finishUi = BuildFinish(scene, root, settings);
    // Comes before the tournament, which takes the records screen as an argument.
    ui->worldRecordUi = BuildRecords(scene, root, settings);
    ui->tournamentUi = BuildTournament(scene, root, settings, ui->worldRecordUi.Get());
    ui->tournamentFinishUi = BuildScreen<TournamentFinishUi>(scene, root, settings, "tournament_finish.json");
    ui->bonusLoadingUi = BuildView<BonusLoadingUi>(scene, root, settings, "bonus_loading.json");
    ui->bonusFinishUi = BuildView<BonusFinishUi>(scene, root, settings, "bonus_finish.json");
    BuildOverlays(scene, root, settings, *ui);
    ui->pauseMenu = PauseMenu::Build(scene, root, settings.dataFolder / "ui", ui->overlays.Get());
    // Stored in the menu, not in the panel manager, so the menu must already be built.
    ui->mainMenuUi->dailyLoginUi = BuildView<DailyLoginUi>(scene, root, settings, "daily_login.json");
    BuildDeveloperPanel(scene, root, settings, *managerObject);
    ui->searchPlatform = BuildStage(scene, *search, settings);
    BuildLoading(scene, settings);
    // Everything the manager refers to must be assigned above this line; a screen added below it
    // would be missing when the manager wakes.
    managerObject->SetActive(true);
    return ui;
}

}  // namespace hopline
