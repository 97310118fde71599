// MainMenuHomeScene: the controller of the main menu, of which there is one. It owns the menu's
// panels (world map, shop, settings, video-gift dialog, loading screen), the sound and music
// switches with their icons, the coin labels, the battle's background load with its progress,
// the tutorial, the two social links, the privacy policy (shown by the ad client: the device's
// helper, or the game's own privacy text on the desktop), quitting and the full reset.
//
// At creation it becomes Instance and hides every panel, so the menu opens on its home view.
// On its first frame it brings icons and volumes in line with the switches and, on the first
// visit of a run only, mutes the music, plays the opening jingle and starts the menu's music
// after it (unless the map was opened meanwhile: its own music plays on). Every frame it shows
// the saved coins on every coin label.
//
// Nothing that wipes progress happens on one tap: ResetData() asks first through the confirm
// dialog and does nothing when it is cancelled. A social button whose address is not a safe
// https address (see web_address.h) is hidden, with a warning for an address that was given
// but is unusable.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/scene_manager.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"
#include "platform/render/sprite.h"

namespace rampart {

class ConfirmDialog;
class Image;
class Slider;
class Text;

class MainMenuHomeScene : public Script {
 public:
  /// The live menu controller; set at creation.
  static inline MainMenuHomeScene* Instance = nullptr;

  /// The second social address when none is configured: the network's home page.
  static constexpr std::string_view kDefaultTwitterLink = "https://twitter.com/";

  // Panels (each may be left unassigned).
  NodeRef MapUI;
  NodeRef ShopUI;
  NodeRef Loading;
  NodeRef Settings;
  NodeRef AdGiftDlg;
  /// The player's options (opened from the settings) and the statistics page.
  NodeRef Options;
  NodeRef Statistics;
  /// Asks before ResetData wipes everything.
  ScriptRef<ConfirmDialog> confirmDialog;

  /// Addresses of the two social buttons, and the buttons (hidden when their address is not
  /// usable).
  std::string facebookLink;
  std::string twitterLink = std::string(kDefaultTwitterLink);
  NodeRef facebookButton;
  NodeRef twitterButton;

  /// Every label that shows the player's coins.
  std::vector<ScriptRef<Text>> coinTxt;
  /// Icons of the two switches and their pictures.
  ScriptRef<Image> soundImage;
  ScriptRef<Image> musicImage;
  Sprite soundImageOn;
  Sprite soundImageOff;
  Sprite musicImageOn;
  Sprite musicImageOff;
  /// Loading bar and percentage of the loading screen.
  ScriptRef<Slider> slider;
  ScriptRef<Text> progressText;

  /// A panel to open at once on the first frame, for screenshots and tests ("map", "settings",
  /// "options", "statistics", "shop", "gift", "policy" for the privacy text, or "reset" for the
  /// full reset's question); empty for the home view.
  std::string openPanel;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Shows the loading screen and loads the battle scene "Playing" with progress.
  void LoadScene();
  /// The same with another scene.
  void LoadScene(std::string sceneNamage);
  /// Loads `name` in the background, showing its progress on the loading screen.
  Routine LoadAsynchronously(std::string name);
  /// True from the start of a load until the scene is replaced.
  bool IsLoading() const { return load_ != nullptr || loadRequested_; }
  /// The background load under way (null before one starts or when it was refused); its
  /// activation may be held back.
  AsyncSceneLoad* CurrentLoad() const { return load_.get(); }

  /// Opens or closes the world map through the black screen (click sound).
  void OpenMap(bool open);
  /// Open or close the settings panel, the shop and the video-gift dialog (click sound).
  void Setting(bool open);
  void OpenShop(bool open);
  void OpenGiftConfirm(bool open);
  /// Open or close the player's options and the statistics page (click sound).
  void OpenOptions(bool open);
  void OpenStatistics(bool open);

  /// The two switches (no click sound).
  void TurnSound();
  void TurnMusic();
  /// Brings icons and volumes in line with the switches.
  void CheckSoundMusic();

  /// Click sound, then the scene "Tutorial" at once.
  void Tutorial();
  /// Click sound, then the social address in the system browser.
  void Facebook();
  void Twitter();
  /// Click sound, then the game ends.
  void ExitGame();
  /// Asks, and on confirmation wipes every saved key and starts the game afresh (through
  /// GameMode); nothing without a GameMode.
  void ResetData();
  /// Click sound, then the privacy policy through the installed ad client.
  void OpenPolicy();

  /// Opens a panel by its name (see openPanel) at once, without sound or fade; false (and a
  /// warning) for an unknown name.
  bool OpenPanel(std::string_view name);

 private:
  Routine MenuStart();
  Routine OpenMapCo(bool open);
  bool ShowPrivacyText();
  void HideSocialButtonWithoutAddress(const NodeRef& button, const std::string& address,
                                      std::string_view which);
  void ShowCoins();

  std::shared_ptr<AsyncSceneLoad> load_;
  bool loadRequested_ = false;
  int shownCoins_ = -1;
};

}  // namespace rampart
