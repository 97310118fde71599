#include "battle/menu_manager.h"

#include "battle/game_manager.h"
#include "battle/global_value.h"
#include "battle/sound_manager.h"
#include "battle/ui_ui.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

// Seconds of scaled time the start banner stays up, and the pause between a battle's end and
// its ending panel.
constexpr float kStartBannerSeconds = 1.0f;
constexpr float kEndPanelDelay = 1.5f;
// A background load reports at most this much progress before it activates the scene.
constexpr float kLoadProgressEnd = 0.9f;
// Hundredths of a percent forgiven when the percentage is truncated.
constexpr float kPercentSlack = 0.01f;

void ShowPicture(const ScriptRef<Image>& image, bool on, const Sprite& onPicture,
                 const Sprite& offPicture) {
  if (Image* i = image.Get()) i->sprite = on ? onPicture : offPicture;
}

}  // namespace

void SetNodeActive(const NodeRef& node, bool active) {
  if (SceneNode* n = node.Get()) n->SetActive(active);
}

void MenuManager::Awake() {
  Instance = this;
  SetNodeActive(StartUI, false);
  SetNodeActive(VictotyUI, false);
  SetNodeActive(FailUI, false);
  SetNodeActive(PauseUI, false);
  SetNodeActive(LoadingUI, false);
  SetNodeActive(CharacterContainer, false);
  uiControl_ = Node().GetScriptInChildren<UI_UI>(true);
}

void MenuManager::Start() {
  RefreshSwitchImages();
  if (!GlobalValue::isSound) SoundManager::SoundVolume(0.0f);
  if (!GlobalValue::isMusic) SoundManager::MusicVolume(0.0f);
  StartRoutine(StartBanner(), "StartBanner");
}

Routine MenuManager::StartBanner() {
  SetNodeActive(StartUI, true);
  co_await Wait(kStartBannerSeconds);
  SetNodeActive(StartUI, false);
  SetNodeActive(UI, true);
  SetNodeActive(CharacterContainer, true);
  if (GameManager::Instance) {
    GameManager::Instance->StartGame();
  } else {
    Log::Warning("MenuManager: no GameManager in the scene; the battle cannot start");
  }
}

void MenuManager::Update() {
  HandlePauseKeys();
  // A battle never goes on behind the player's back: it pauses when the window goes to the
  // background, and stays paused until the player resumes it.
  if (Input::State().LostFocus()) PauseInBackground();
}

void MenuManager::HandlePauseKeys() {
  if (!CanPauseByKey()) return;
  const SceneNode* pause = PauseUI.Get();
  const bool paused = pause != nullptr && pause->ActiveSelf();
  // A panel opened over the pause panel, with a focus of its own, answers Escape and B itself.
  const FocusNavigator* keys = FocusNavigator::Current(GetScene());
  if (paused && keys != nullptr && &keys->Node() != pause) return;
  // Escape and a gamepad's Start pause and resume; B also resumes, as it goes back elsewhere.
  // A pad pulled out mid-battle pauses it, so its player loses nothing while reaching for it.
  const bool toggle = Input::GetKeyDown(Key::Escape) || Input::GetPadButtonDown(PadButton::Start) ||
                      (paused && Input::GetPadButtonDown(PadButton::B));
  if (toggle || (!paused && Input::State().PadWasRemoved())) Pause();
}

void MenuManager::PauseInBackground() {
  if (!CanPauseByKey() || Time::TimeScale() == 0.0f) return;
  // Silently: the pause sound would play from a window the player has left (or would burst
  // out on return).
  EnterPause();
}

bool MenuManager::CanPauseByKey() const {
  const GameManager* game = GameManager::Instance;
  if (game == nullptr) return false;
  const GameManager::GameState state = game->State();
  if (state != GameManager::GameState::Playing && state != GameManager::GameState::Pause) {
    return false;
  }
  const SceneNode* loading = LoadingUI.Get();
  return !load_ && !(loading && loading->ActiveSelf());
}

void MenuManager::OnDisable() {
  Time::SetTimeScale(1.0f);
}

void MenuManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

UI_UI* MenuManager::HudControl() const {
  return uiControl_.Get();
}

void MenuManager::UpdateHealthbar(float currentHealth, float maxHealth,
                                  HEALTH_CHARACTER healthBarType) {
  if (UI_UI* hud = uiControl_.Get()) hud->UpdateHealthbar(currentHealth, maxHealth, healthBarType);
}

void MenuManager::UpdateEnemyWavePercent(float currentSpawn, float maxValue) {
  if (UI_UI* hud = uiControl_.Get()) hud->UpdateEnemyWavePercent(currentSpawn, maxValue);
}

void MenuManager::Pause() {
  if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundPause);
  // The time scale alone pauses: a raised game speed is saved and comes back on resume, and
  // the battle's state is left as it is.
  if (Time::TimeScale() != 0.0f) {
    EnterPause();
  } else {
    Time::SetTimeScale(currentTimeScale_);
    SetNodeActive(UI, true);
    SetNodeActive(PauseUI, false);
    SetNodeActive(CharacterContainer, true);
  }
}

void MenuManager::EnterPause() {
  currentTimeScale_ = Time::TimeScale();
  Time::SetTimeScale(0.0f);
  SetNodeActive(UI, false);
  SetNodeActive(PauseUI, true);
  SetNodeActive(CharacterContainer, false);
}

void MenuManager::RefreshSwitchImages() {
  ShowPicture(soundImage, GlobalValue::isSound, soundImageOn, soundImageOff);
  ShowPicture(musicImage, GlobalValue::isMusic, musicImageOn, musicImageOff);
}

void MenuManager::TurnSound() {
  GlobalValue::isSound = !GlobalValue::isSound;
  RefreshSwitchImages();
  SoundManager::SoundVolume(GlobalValue::isSound ? 1.0f : 0.0f);
}

void MenuManager::TurnMusic() {
  GlobalValue::isMusic = !GlobalValue::isMusic;
  RefreshSwitchImages();
  if (!GlobalValue::isMusic) {
    SoundManager::MusicVolume(0.0f);
  } else if (SoundManager::Instance) {
    SoundManager::MusicVolume(SoundManager::Instance->musicsGameVolume);
  }
}

void MenuManager::ISuccess() {
  StartRoutine(ShowVictory(), "Victory");
}

void MenuManager::IGameOver() {
  StartRoutine(ShowFail(), "GameOver");
}

Routine MenuManager::ShowVictory() {
  SetNodeActive(UI, false);
  SetNodeActive(CharacterContainer, false);
  co_await Wait(kEndPanelDelay);
  SetNodeActive(VictotyUI, true);
}

Routine MenuManager::ShowFail() {
  SetNodeActive(UI, false);
  SetNodeActive(CharacterContainer, false);
  co_await Wait(kEndPanelDelay);
  SetNodeActive(FailUI, true);
  // The failure panel has a sting of its own, as the victory panel has (Menu_Victory).
  if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundFail);
}

void MenuManager::RestarLevel() {
  SoundManager::Click();
  StartLoading(GetScene().Name());
}

void MenuManager::LoadNextLevel() {
  SoundManager::Click();
  GlobalValue::levelPlaying += 1;
  StartLoading(GetScene().Name());
}

void MenuManager::LoadHomeMenuScene() {
  SoundManager::Click();
  StartLoading(kHomeSceneName);
}

void MenuManager::StartLoading(std::string_view sceneName) {
  StartRoutine(LoadingScene(std::string(sceneName)), "Loading");
}

Routine MenuManager::LoadingScene(std::string sceneName) {
  SetNodeActive(LoadingUI, true);
  SceneManager* scenes = SceneManager::Current();
  if (scenes == nullptr) {
    Log::Error("MenuManager: no scene manager to load '" + sceneName + "'");
    co_return;
  }
  load_ = scenes->LoadSceneAsync(sceneName);
  // An unknown scene is refused (and logged) by the scene manager; the panel stays at 0 %.
  if (!load_) {
    ShowLoading(0.0f);
    co_return;
  }
  while (!load_->IsDone()) {
    ShowLoading(load_->Progress());
    co_await NextFrame();
  }
}

void MenuManager::ShowLoading(float progress) {
  LoadingDisplay shown = LoadingFor(progress);
  if (Slider* s = slider.Get()) s->SetValue(shown.fraction);
  if (Text* t = progressText.Get()) t->text = shown.text;
}

MenuManager::LoadingDisplay MenuManager::LoadingFor(float progress) {
  LoadingDisplay d;
  d.fraction = math::Clamp01(progress / kLoadProgressEnd);
  // A whisker above the truncation: the scene manager's last stage reports 0.9 as a float
  // product a hair below it, which would read "99%" on a finished bar.
  d.text = std::to_string(math::SaturatingTruncate(d.fraction * 100.0f + kPercentSlack)) + "%";
  return d;
}

}  // namespace rampart
