/*
 * Drives the main menu by switching panel nodes on and off and by passing sound, loading and reset
 * requests on to the services that carry them out. The sound and music switches live in
 * GlobalValue, and their icons and volumes are derived from there again on every frame. Work that
 * spans frames, such as the jingle, the map's opening and the background load, runs in routines.
 * The members load_ and loadRequested_ together tell that a scene change is under way, and both
 * ways of leaving the menu for another scene check them first.
 */
#include "frontend/main_menu_home_scene.h"

#include <utility>

#include "battle/black_screen_ui.h"
#include "battle/global_value.h"
#include "battle/sound_manager.h"
#include "defence/game_mode.h"
#include "frontend/confirm_dialog.h"
#include "frontend/i_game_ad_client.h"
#include "frontend/load_progress.h"
#include "platform/base/log.h"
#include "platform/engine/web_address.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

// Seconds of the black screen's fades around the map.
constexpr float kMapFade = 0.2f;

// A reference that yields no node is skipped, which is what lets the scene leave panels and
// buttons unassigned.
void SetShown(const NodeRef& node, bool shown) {
  if (SceneNode* n = node.Get()) n->SetActive(shown);
}

void ShowPicture(const ScriptRef<Image>& image, bool on, const Sprite& onPicture,
                 const Sprite& offPicture) {
  if (Image* i = image.Get()) i->sprite = on ? onPicture : offPicture;
}

// Music that is switched on plays at the sound manager's own level rather than at 1; without a
// manager the level is 0.
float GameMusicVolume() {
  return SoundManager::Instance ? SoundManager::Instance->musicsGameVolume : 0.0f;
}

}  // namespace

void MainMenuHomeScene::Awake() {
  Instance = this;
  for (const NodeRef* panel :
       {&Loading, &MapUI, &Settings, &ShopUI, &AdGiftDlg, &Options, &Statistics}) {
    SetShown(*panel, false);
  }
  if (ConfirmDialog* dialog = confirmDialog.Get()) dialog->Node().SetActive(false);
}

void MainMenuHomeScene::Start() {
  HideSocialButtonWithoutAddress(facebookButton, facebookLink, "first");
  HideSocialButtonWithoutAddress(twitterButton, twitterLink, "second");
  // Awake has hidden the panels by now, so one opened here stays visible.
  if (!openPanel.empty()) OpenPanel(openPanel);
  (void)StartRoutine(MenuStart(), "MenuStart");
}

void MainMenuHomeScene::OnDestroy() {
  // Another menu may have put itself into Instance in its own Awake; clearing without this test
  // would drop that one.
  if (Instance == this) Instance = nullptr;
}

void MainMenuHomeScene::Update() {
  CheckSoundMusic();
  ShowCoins();
}

void MainMenuHomeScene::ShowCoins() {
  // The remembered count starts at -1, so a saved count of 0 still differs on the first frame and
  // is written to the labels.
  const int coins = GlobalValue::SavedCoins();
  // Coins change rarely: the labels are written (and refitted) only when they do.
  if (coins == shownCoins_) return;
  shownCoins_ = coins;
  const std::string text = std::to_string(coins);
  for (const ScriptRef<Text>& label : coinTxt) {
    if (Text* t = label.Get()) t->text = text;
  }
}

void MainMenuHomeScene::HideSocialButtonWithoutAddress(const NodeRef& button,
                                                       const std::string& address,
                                                       std::string_view which) {
  std::string why;
  if (IsSafeWebAddress(address, &why)) return;
  SetShown(button, false);
  if (address.empty()) {
    Log::Info("MainMenuHomeScene: the " + std::string(which) +
              " social button has no address and is hidden");
  } else {
    Log::Warning("MainMenuHomeScene: the " + std::string(which) +
                 " social button is hidden: its address is unusable (" + why + ")");
  }
}

// --- Opening jingle ------------------------------------------------------------------------

Routine MainMenuHomeScene::MenuStart() {
  // Comes before the first-visit test, so that later visits, which leave the routine at the next
  // line, get their icons and volumes too.
  CheckSoundMusic();
  if (!GlobalValue::isFirstOpenMainMenu) co_return;
  // Cleared before the wait below: the flag lives outside the menu, so leaving and coming back
  // during the jingle does not play it again.
  GlobalValue::isFirstOpenMainMenu = false;
  SoundManager::PauseMusic(true);
  float jingle = 0.0f;
  if (SoundManager* sound = SoundManager::Instance) {
    SoundManager::PlaySfx(sound->beginSoundInMainMenu);
    jingle = sound->beginSoundInMainMenu.Length();
  }
  // Holds the music back for the clip's length, so a clip of 3 seconds gives a wait of 3; without
  // a sound manager the wait is 0.
  co_await Wait(jingle);
  // The pause is lifted before the map is checked. The early return below would otherwise leave
  // the map's music paused.
  SoundManager::PauseMusic(false);
  // A map opened during the jingle has started its own music; it plays on until the map closes.
  const SceneNode* map = MapUI.Get();
  if (map && map->ActiveInScene()) co_return;
  // The manager is looked up again instead of being kept across the wait, during which it may have
  // gone.
  if (SoundManager* sound = SoundManager::Instance) SoundManager::PlayMusic(sound->musicsGame);
}

// --- Loading -------------------------------------------------------------------------------

void MainMenuHomeScene::LoadScene() {
  LoadScene("Playing");
}

void MainMenuHomeScene::LoadScene(std::string sceneNamage) {
  // A second tap while a scene loads would start the load again from nothing.
  if (IsLoading()) return;
  SetShown(Loading, true);
  (void)StartRoutine(LoadAsynchronously(std::move(sceneNamage)), "LoadAsynchronously");
}

// The name is taken by value because the routine goes on after its caller has returned; a
// reference could dangle after the first suspension.
Routine MainMenuHomeScene::LoadAsynchronously(std::string name) {
  SceneManager* scenes = SceneManager::Current();
  if (scenes == nullptr) {
    Log::Error("MainMenuHomeScene: no scene manager to load '" + name + "'");
    co_return;
  }
  ShowLoadProgress(0.0f, slider.Get(), progressText.Get());
  // An unknown scene is refused (and logged) by the scene manager; the screen stays at 0%.
  load_ = scenes->LoadSceneAsync(name);
  // A refused load leaves load_ null, so IsLoading() answers false and another load can be
  // started.
  if (!load_) co_return;
  // Polls once per frame. The finished load is kept in load_, so IsLoading() stays true and
  // further requests are ignored until this menu is replaced.
  while (!load_->IsDone()) {
    ShowLoadProgress(load_->Progress(), slider.Get(), progressText.Get());
    co_await NextFrame();
  }
}

// --- Panels --------------------------------------------------------------------------------

void MainMenuHomeScene::OpenMap(bool open) {
  SoundManager::Click();
  (void)StartRoutine(OpenMapCo(open), "OpenMapCo");
}

Routine MainMenuHomeScene::OpenMapCo(bool open) {
  co_await NextFrame();
  // Looked up after the yield and used without another one, so the pointer is not held across
  // frames. Without a black screen the map still switches, only without the fade.
  BlackScreenUI* black = BlackScreenUI::instance;
  if (black) black->Show(kMapFade);
  SetShown(MapUI, open);
  if (black) black->Hide(kMapFade);
}

void MainMenuHomeScene::Setting(bool open) {
  SoundManager::Click();
  SetShown(Settings, open);
}

void MainMenuHomeScene::OpenOptions(bool open) {
  SoundManager::Click();
  SetShown(Options, open);
}

void MainMenuHomeScene::OpenStatistics(bool open) {
  SoundManager::Click();
  SetShown(Statistics, open);
}

void MainMenuHomeScene::OpenShop(bool open) {
  SoundManager::Click();
  SetShown(ShopUI, open);
}

void MainMenuHomeScene::OpenGiftConfirm(bool open) {
  SoundManager::Click();
  SetShown(AdGiftDlg, open);
}

bool MainMenuHomeScene::OpenPanel(std::string_view name) {
  // "policy" and "reset" have no panel node of their own, so they are answered before the table of
  // panels below.
  if (name == "policy") return ShowPrivacyText();
  if (name == "reset") {
    // The question only: nothing is wiped unless it is answered.
    ResetData();
    // ResetData reports nothing and may return without asking, so the dialog's state tells whether
    // the question is really on screen.
    return confirmDialog && confirmDialog->IsOpen();
  }
  const NodeRef* panel = name == "map"          ? &MapUI
                         : name == "settings"   ? &Settings
                         : name == "shop"       ? &ShopUI
                         : name == "gift"       ? &AdGiftDlg
                         : name == "options"    ? &Options
                         : name == "statistics" ? &Statistics
                                                : nullptr;
  // Two cases end here: an unknown name gives a null pointer, while "shop" with ShopUI unassigned
  // gives a valid pointer to a reference that yields no node.
  if (panel == nullptr || !panel->Get()) {
    Log::Warning("MainMenuHomeScene: there is no panel \"" + std::string(name) +
                 "\" (map, settings, options, statistics, shop, gift, policy, reset); showing the "
                 "home view");
    return false;
  }
  SetShown(*panel, true);
  return true;
}

// --- Sound and music -----------------------------------------------------------------------

void MainMenuHomeScene::CheckSoundMusic() {
  ShowPicture(soundImage, GlobalValue::isSound, soundImageOn, soundImageOff);
  ShowPicture(musicImage, GlobalValue::isMusic, musicImageOn, musicImageOff);
  SoundManager::SoundVolume(GlobalValue::isSound ? 1.0f : 0.0f);
  SoundManager::MusicVolume(GlobalValue::isMusic ? GameMusicVolume() : 0.0f);
}

// Applies the new state at once instead of leaving it to the next Update, and touches only the
// sound half.
void MainMenuHomeScene::TurnSound() {
  GlobalValue::isSound = !GlobalValue::isSound;
  ShowPicture(soundImage, GlobalValue::isSound, soundImageOn, soundImageOff);
  SoundManager::SoundVolume(GlobalValue::isSound ? 1.0f : 0.0f);
}

void MainMenuHomeScene::TurnMusic() {
  GlobalValue::isMusic = !GlobalValue::isMusic;
  ShowPicture(musicImage, GlobalValue::isMusic, musicImageOn, musicImageOff);
  SoundManager::MusicVolume(GlobalValue::isMusic ? GameMusicVolume() : 0.0f);
}

// --- The rest of the buttons ---------------------------------------------------------------

void MainMenuHomeScene::Tutorial() {
  SoundManager::Click();
  if (IsLoading()) return;
  // This load gives no object to keep in load_, so its answer is stored in a flag of its own. A
  // false answer leaves IsLoading() false and the menu usable.
  if (SceneManager* scenes = SceneManager::Current())
    loadRequested_ = scenes->LoadScene("Tutorial");
}

void MainMenuHomeScene::Facebook() {
  SoundManager::Click();
  (void)OpenWebAddress(facebookLink);
}

void MainMenuHomeScene::Twitter() {
  SoundManager::Click();
  (void)OpenWebAddress(twitterLink);
}

void MainMenuHomeScene::ExitGame() {
  SoundManager::Click();
  // The same request as closing the window: the loop ends after this frame.
  Input::State().RequestQuit();
}

void MainMenuHomeScene::ResetData() {
  // Tested before the dialog is opened, so the player is not asked about a reset that nothing
  // could carry out.
  if (GameMode::Instance == nullptr) return;
  ConfirmDialog* dialog = confirmDialog.Get();
  if (dialog == nullptr) {
    Log::Warning("MainMenuHomeScene: no confirm dialog; progress is not wiped unasked");
    return;
  }
  // The callback runs when the player answers, possibly many frames later. It captures nothing and
  // looks GameMode up again, so it depends neither on this menu nor on the mode seen above still
  // existing.
  dialog->Ask("RESET", "Reset all progress? Coins, upgrades and stars will be lost.", "RESET", [] {
    if (GameMode* mode = GameMode::Instance) mode->ResetDATA();
  });
}

void MainMenuHomeScene::OpenPolicy() {
  SoundManager::Click();
  (void)ShowPrivacyText();
}

// The result tells OpenPanel whether the request reached an ad client; OpenPolicy can ignore it
// because the failure is already logged here.
bool MainMenuHomeScene::ShowPrivacyText() {
  IGameAdClient* client = IGameAdClient::Shared();
  if (client == nullptr) {
    Log::Warning("MainMenuHomeScene: no ad client; the privacy policy cannot be shown");
    return false;
  }
  client->openPolicy();
  return true;
}

}  // namespace rampart
