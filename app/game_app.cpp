#include "game_app.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "battle/global_value.h"
#include "content/ad_screens_builder.h"
#include "content/autoplay.h"
#include "content/campaign_run.h"
#include "content/game_art.h"
#include "content/game_scenes.h"
#include "content/playing_scene.h"
#include "content/sound_bank.h"
#include "frontend/fps_display.h"
#include "frontend/player_settings.h"
#include "frontend/splash_screen.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/base/process_clock.h"
#include "platform/base/random.h"
#include "platform/base/system_language.h"
#include "platform/engine/services.h"
#include "platform/headless/fed_input_backend.h"
#include "platform/headless/recording_audio_backend.h"
#include "platform/headless/recording_render_backend.h"
#include "platform/headless/scripted_input_backend.h"
#include "platform/input/input.h"
#include "platform/render/screenshot.h"
#include "platform/resources/resources.h"
#include "platform/sdl/sdl_audio_backend.h"
#include "platform/sdl/sdl_input_backend.h"
#include "platform/sdl/sdl_java_bridge.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_url_opener.h"
#include "platform/sdl/sdl_window.h"
#include "platform/store/settings_store.h"

namespace rampart {
namespace {
constexpr int kHeadlessDefaultFrames = 600;
constexpr Color kClearColour = Color::Hex(0x1b2436);

// The art cache's folder: RAMPART_CACHE_DIR when set ("off": keep none), else the user's.
std::string ArtCacheFolder() {
  const char* dir = std::getenv("RAMPART_CACHE_DIR");
  if (dir != nullptr && *dir != '\0') return std::string(dir) == "off" ? std::string() : dir;
  return Paths::UserCacheDir();
}
}  // namespace

GameApp::GameApp(CommandLine options) : options_(std::move(options)) {}

GameApp::~GameApp() {
  // Scenes go before the backends their scripts may still talk to. Their last writes (a
  // battle left by quitting) are then folded into the save file before it closes.
  loop_.Scenes().Shutdown();
  Services::Store().Checkpoint();
  UnloadGameArt();
  ScreenMode::Reset();
  PlayerSettings::SetFullScreenHandler({});
  Services::Reset();
}

bool GameApp::SetUpData() {
  Random::Seed(options_.seed.value_or(RandomGenerator::kDefaultSeed));
#ifdef __ANDROID__
  // The device's Java side (the advertising helper) is reached through SDL's JNI environment.
  static SdlJavaBridge javaBridge;
  JavaBridge::SetCurrent(&javaBridge);
#endif
  if (!options_.language.empty()) SystemLanguage::SetOverride(options_.language);
  Services::SetDeveloperMode(options_.developer);

  Resources::DataRoot root = Resources::Locate(options_.dataDir);
  if (!root.found) {
    std::fprintf(stderr, "rampart: %s\n", root.message.c_str());
    return false;
  }
  Services::SetData(std::make_unique<Resources>(root.path));
  return true;
}

std::string GameApp::LevelRefusal() const {
  const bool battle = options_.level > 0 || FirstScene() == kPlayingSceneName;
  if (!battle) return {};
  // A level the table does not define has no waves: its battle could never be won.
  const int level = options_.level > 0 ? options_.level : GlobalValue::levelPlaying;
  const LevelTableData* table = GameLevelTable();
  if (table && table->Has(level)) return {};
  const std::string range = table ? table->LevelRanges() : std::string();
  const std::string why = !table          ? "the table is missing or cannot be read"
                          : range.empty() ? "it has no playable levels"
                                          : range;
  return "level " + std::to_string(level) + " is not in the level table (" + why + ")";
}

std::string GameApp::CampaignRefusal() const {
  if (!options_.campaign) return {};
  const LevelTableData* table = GameLevelTable();
  if (table && table->MaxLevel() > 0) return {};
  return std::string("the campaign has no levels to play (") +
         (table ? "the level table has no playable levels"
                : "the table is missing or cannot be read") +
         ")";
}

std::string GameApp::WindowRefusal() const {
  if (options_.headless) return {};
  const std::optional<PixelSize> display = SdlWindow::DisplaySize();
  return display ? WindowFitError(options_.windowWidth, options_.windowHeight, *display)
                 : std::string();
}

void GameApp::SetUpStore() {
  std::string save = options_.savePath;
  if (save.empty() && (options_.autoplay || options_.campaign)) {
    // A battle that plays itself must not change the player's own progress.
    Log::Info("Autoplay keeps its progress in memory (pass --save FILE to keep it)");
    Services::SetStore(SettingsStore::Open({}).store);
    return;
  }
  if (save.empty()) {
    save = SettingsStore::DefaultSavePath();
  } else {
    // The privacy text names the file actually used, wherever the game was started from.
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(save, error);
    SetPolicySaveFile(error ? save : full.string());
  }
  SettingsStore::Opening opening = SettingsStore::Open(save);
  Services::SetStore(std::move(opening.store));
}

bool GameApp::SetUpBackends() {
  if (options_.headless) {
    Services::SetAudio(std::make_unique<RecordingAudioBackend>());
    auto scripted = std::make_unique<ScriptedInputBackend>();
    pilotInput_ = scripted.get();
    input_ = std::move(scripted);
    if (!options_.screenshot.empty()) {
      std::string error;
      renderer_ =
          SdlRenderBackend::CreateOffscreen(options_.windowWidth, options_.windowHeight, error);
      if (!renderer_) {
        std::fprintf(stderr, "rampart: cannot draw off screen: %s\n", error.c_str());
        return false;
      }
    } else {
      renderer_ = std::make_unique<RecordingRenderBackend>(
          PixelSize{options_.windowWidth, options_.windowHeight});
    }
    Services::SetRenderer(renderer_.get());
    return true;
  }
  WindowOptions window;
  window.width = options_.windowWidth;
  window.height = options_.windowHeight;
  window.fullscreen = options_.fullscreen;
  if (options_.renderer == "gl") window.renderer = RendererChoice::kAccelerated;
  if (options_.renderer == "software") window.renderer = RendererChoice::kSoftware;
  // The player's saved choice of full screen, unless the command line chose the window mode.
  if (!options_.fullscreen && !options_.windowGiven &&
      Services::Store().HasKey(PlayerSettings::kFullScreenKey)) {
    window.fullscreen = PlayerSettings::FullScreen();
  }
  std::string error;
  window_ = SdlWindow::Open(window, error);
  if (!window_) {
    std::fprintf(stderr, "rampart: %s\n", error.c_str());
    return false;
  }
  renderer_ = std::make_unique<SdlRenderBackend>(*window_);
  input_ = std::make_unique<SdlInputBackend>(window_.get());
  if (options_.autoplay || options_.campaign) {
    // The pilot's events join the window's, so the player's own keys still work.
    auto fed = std::make_unique<FedInputBackend>(std::move(input_));
    pilotInput_ = &fed->Feed();
    input_ = std::move(fed);
  }
  Services::SetAudio(std::make_unique<SdlAudioBackend>());
  Services::SetUrlOpener(std::make_unique<SdlUrlOpener>());
  Services::SetRenderer(renderer_.get());
  // No handler for the scripts' screen-mode requests (the developer read-out asks for full
  // screen): the window's mode is the player's, from --window, --fullscreen, F11 and the
  // options' full screen switch.
  PlayerSettings::SetFullScreenHandler([this](bool on) {
    if (window_) window_->SetFullscreen(on);
  });
  windowFullScreen_ = window_->IsFullscreen();
  return true;
}

std::string GameApp::FirstScene() const {
  if (!options_.scene.empty()) return options_.scene;
  if (options_.level > 0) return "Playing";
  return "Flash";
}

int GameApp::Run() {
  // The sounds render on other cores while the window opens and the art loads.
  PrepareGameSounds();
  if (!SetUpData()) return 1;
  // What the command line asks for and cannot be had is refused before the save is opened, so
  // a refused start changes nothing.
  for (const std::string& refusal : {LevelRefusal(), CampaignRefusal(), WindowRefusal()}) {
    if (refusal.empty()) continue;
    std::fprintf(stderr, "rampart: %s\n", refusal.c_str());
    return 2;
  }
  SetUpStore();
  if (!SetUpBackends()) return 1;
  // Volumes, text size and palette from the save (the window mode was set as it opened).
  PlayerSettings::ApplyAll();
  PaintArt();
  GameStart start;
  start.level = options_.level;
  start.autoplay = options_.autoplay;
  start.panel = options_.panel;
  start.pilotInput = pilotInput_;
  if (options_.campaign) {
    CampaignOptions campaign;
    campaign.shop = !options_.noShop;
    campaign.seed = options_.seed.value_or(RandomGenerator::kDefaultSeed);
    campaign_ = std::make_unique<CampaignRun>(campaign, GameLevelTable());
    // The campaign writes its own lines; the battle pilot's are not wanted.
    SetAutoplayOutput([](std::string_view) {});
    start.campaign = campaign_.get();
  }
  RegisterGameScenes(loop_.Scenes(), start);
  loop_.SetHooks(this);
  std::string first = FirstScene();
  loop_.Scenes().LoadSceneNow(kBootScene);
  if (!loop_.Scenes().LoadSceneNow(first)) {
    std::fprintf(stderr,
                 "rampart: there is no scene named '%s' (try Flash, Menu, Playing, "
                 "Tutorial, sandbox, units, shop or map)\n",
                 first.c_str());
    return 2;
  }
  int frames = options_.frames;
  if (frames < 0 && options_.headless && !options_.autoplay && !options_.campaign) {
    frames = options_.screenshot.empty() ? kHeadlessDefaultFrames : 60;
    Log::Info("Headless run without --frames: running " + std::to_string(frames) + " frames");
  }
  // A battle that plays itself runs to its end, and its picture is of that end.
  const bool playsToTheEnd = options_.autoplay || options_.campaign;
  if (frames < 0 && !options_.screenshot.empty() && !playsToTheEnd) frames = 60;
  screenshotFrame_ = frames >= 0 ? std::max(1, frames) : 0;
  if (options_.headless || frames >= 0) {
    while (!quit_ && (frames < 0 || frame_ < frames) && !GameFinished()) {
      loop_.Step(1);
    }
  } else {
    loop_.RunRealtime();
  }
  return GameExitStatus();
}

void GameApp::PaintArt() {
  // The art is loaded or painted before the first scene; while it is painted a window shows
  // how far it has got (a load from the cache is done before there is anything to show).
  int lastPercent = -1;
  auto showProgress = [&](float progress) {
    int percent = static_cast<int>(progress * 100);
    if (!window_ || !renderer_ || percent == lastPercent) return;
    if (lastPercent < 0 && percent >= 100) return;
    lastPercent = percent;
    renderer_->BeginFrame(kClearColour);
    SplashScreen::Draw(*renderer_, "Rampart", progress, "Painting the battlefield");
    renderer_->EndFrame();
  };
  LoadGameArt(showProgress, ArtCacheFolder());
}

void GameApp::PollInput() {
  if (input_) Input::Update(*input_);
  if (Input::State().QuitRequested()) quit_ = true;
  // No sound from a window in the background; it comes back with the focus.
  AudioBackend& audio = Services::Audio();
  const bool background = !Input::State().HasFocus();
  if (audio.Suspended() != background) audio.SetSuspended(background);
  // Taken at the end of this frame's drawing, before it is shown (the pixels are kept only
  // until then).
  if (window_ && Input::GetKeyDown(Key::F12)) screenshotAsked_ = true;
  // F11 and Alt+Enter switch the window themselves; the options' switch and the next start
  // follow them.
  if (window_ && window_->IsFullscreen() != windowFullScreen_) {
    windowFullScreen_ = !windowFullScreen_;
    PlayerSettings::NoteFullScreen(windowFullScreen_);
  }
}

void GameApp::TakeAskedScreenshot() {
  if (!screenshotAsked_) return;
  screenshotAsked_ = false;
  const std::string dir = Paths::UserDataDir();
  if (dir.empty() || !Paths::EnsureDirectory(dir + "/screenshots")) {
    Log::Error("No folder to keep screenshots in; F12 saved nothing");
    return;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) local = {};
  if (SaveScreenshot(*renderer_, ScreenshotPath(dir + "/screenshots", local))) {
    toast_.Show(ProcessClock::MillisecondsSinceStart() / 1000.0);
  }
}

void GameApp::BeginDraw() {
  if (renderer_) renderer_->BeginFrame(kClearColour);
}

void GameApp::EndDraw() {
  ++frame_;
  if (!renderer_) return;
  // --screenshot: the last frame of the run, the one counted off or the game's ending one.
  const bool lastFrame = screenshotFrame_ > 0 ? frame_ == screenshotFrame_ : GameFinished();
  if (!options_.screenshot.empty() && !screenshotWritten_ && lastFrame) {
    screenshotWritten_ = SaveScreenshot(*renderer_, options_.screenshot);
  }
  TakeAskedScreenshot();
  toast_.Draw(*renderer_, ProcessClock::MillisecondsSinceStart() / 1000.0);
  renderer_->EndFrame();
  if (frame_ == 1) {
    // The start-up figure: from the process's start to the first frame of the game shown.
    Log::Info("First frame presented " +
              std::to_string(static_cast<int>(ProcessClock::MillisecondsSinceStart())) +
              " ms after the process started");
  }
}

}  // namespace rampart
