#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <kx/gm_suites.h>
#include <kx/kx_abi.h>
#include <kx/zek_host_abi.h>
#include <zek/ZEKHostSuite.h>

#include "frame/NoCopy.h"
#include "frame/ZEKResourceStore.h"
#include "frame/ZEKString.h"
#include "frame/ZEKThemeImages.h"
#include "frame/ZEKUnitNameTable.h"

class ZEKDialog;
class ZEKCachedResourceList;
class ZEKCustomResourceList;
class ZEKFileTable;

// What every new item starts from; the host reads and replaces it whole.
using ZEKItemDefaults = ZEKDefaultItemRecord;

// The dialog manager's one global object: this plug-in's reference, the values, callbacks and
// options the host hands over, the theme images, the unit settings, the language code and the
// counters that coordinate palettes and floating windows with the host. It lives from the
// context initializer's start-up to its shutdown, across any number of unload/reload pairs.
class ZEKContext : public Tessel::NoCopy {
 public:
  // Null before start-up and after shutdown.
  static ZEKContext* Get() { return instance_; }

  // Takes the host suites, makes and initialises the context. A failure is thrown with the
  // context already made, so that Destroy undoes whatever had been done.
  static void Create(bool flag);
  // Terminates and frees the context, then gives every host suite back.
  static void Destroy();

  // Host-suite table walks over rows numbered 1 to 10. Acquiring skips rows already held; the
  // first refusal stops the walk and is answered, except that an optional walk steps over
  // 'S!Fd'. Releasing stops at the first host error. Without a basic suite nothing happens.
  static KXErr AcquireHostSuites(int32_t firstRow, int32_t rowCount, bool required);
  static KXErr ReleaseHostSuites(int32_t firstRow, int32_t rowCount);
  // The three graphics-manager suites, each optional.
  static KXErr AcquireGraphicsSuites();

  ~ZEKContext();

  // Host messages "ZEK Ending" and "ZEK Started"; both answer 0.
  KXErr OnEnding();
  KXErr OnStarted();
  void ShowAbout();
  // The about box's two texts: string 1 of 'STR#' -4400 with the version appended, and string 2.
  void GetAboutTexts(ZEKString& text1, ZEKString& text2);

  // Names the theme images of the variant.
  void ApplyThemeVariant(ZEKThemeVariant variant) { themeImages_.ApplyVariant(variant); }
  const ZEKThemeImages& GetThemeImages() const { return themeImages_; }

  KXPluginRef GetPluginRef() const { return plugin_; }
  uint32_t GetOptions() const { return options_; }
  uint32_t GetSystemVersion() const { return systemVersion_; }
  char GetDecimalSeparator() const { return decimalSeparator_; }
  bool IsStarted() const { return startedCount_ > 0; }
  int32_t GetStartedCount() const { return startedCount_; }
  bool AreToolTipsEnabled() const { return toolTipsEnabled_; }
  void SetToolTipsEnabled(bool enabled) { toolTipsEnabled_ = enabled; }
  bool IsPaletteLayoutLocked() const { return paletteLayoutLocked_; }
  bool GetPicaPointsFlag() const { return picaPoints_; }
  void SetPicaPointsFlag(bool flag) { picaPoints_ = flag; }
  bool IsModalLoopRunning() const { return modalLoopRunning_; }
  void SetModalLoopRunning(bool running) { modalLoopRunning_ = running; }
  bool GetAppearanceFlag() const { return appearance_; }
  void SetAppearanceFlag(bool flag) { appearance_ = flag; }
  // The registered resource formats: null until the first registration and after termination.
  ZEKCustomResourceList* GetCustomResourceList() const { return customResources_.get(); }
  // The list, made when there is none.
  ZEKCustomResourceList& ProvideCustomResourceList();
  ZEKResourceStore& GetResourceStore() { return resourceStore_; }
  // The resources format owners delivered: null until the first delivery and after termination.
  ZEKCachedResourceList* GetCachedResourceList() const { return cachedResources_.get(); }
  ZEKCachedResourceList& ProvideCachedResourceList();
  // The files beside the plug-ins, made on first use.
  ZEKFileTable& GetFileTable();
  ZEKDialog* GetModalDialog() const { return modalDialog_; }
  void SetModalDialog(ZEKDialog* dialog) { modalDialog_ = dialog; }
  ZEKDialog* GetToolTipDialog() const { return toolTipDialog_; }
  void SetToolTipDialog(ZEKDialog* dialog) { toolTipDialog_ = dialog; }
  int32_t GetToolTipTimer() const { return toolTipTimer_; }
  void SetToolTipTimer(int32_t timer) { toolTipTimer_ = timer; }
  void SetLastLoadError(int32_t code, int32_t detail);
  void GetLastLoadError(int32_t& code, int32_t& detail) const;

  // Host values and callbacks; each callback is null when the host gave none.
  void GetHostString(ZEKString& out) const { out = hostString_; }
  void SetHostString(const ZEKString& text) { hostString_ = text; }
  const ZEKHostPortProcs& GetHostPortProcs() const { return hostPortProcs_; }
  void SetHostPortProcs(const ZEKHostPortProcs& procs) { hostPortProcs_ = procs; }
  const ZEKHostRecord& GetHostRecord() const { return hostRecord_; }
  void SetHostRecord(const ZEKHostRecord& record) { hostRecord_ = record; }
  ZEKScreenRectProc GetScreenRectProc() const { return screenRectProc_; }
  void SetScreenRectProc(ZEKScreenRectProc proc) { screenRectProc_ = proc; }
  ZEKPortCreatedProc GetPortCreatedProc() const { return portCreatedProc_; }
  void SetPortCreatedProc(ZEKPortCreatedProc proc) { portCreatedProc_ = proc; }
  ZEKHostEventProc GetHostEventProc() const { return hostEventProc_; }
  void SetHostEventProc(ZEKHostEventProc proc) { hostEventProc_ = proc; }
  ZEKWindowLayerProc GetWindowLayerProc() const { return windowLayerProc_; }
  void SetWindowLayerProc(ZEKWindowLayerProc proc) { windowLayerProc_ = proc; }

  // Indexed strings: the host's entry 8, then its entry 7, then the plug-in's 'STR#' list (a
  // negative ID names the dialog manager's own list with the positive number); only a resource
  // text that is a localisation key is localised. A string found nowhere is empty.
  void GetIndexString(KXPluginRef plugin, int32_t listID, int32_t index, ZEKString& out);
  void LocalizeString(KXPluginRef plugin, ZEKString& text);
  // Keeps at most 33 bytes, cut on a character boundary, and tells the listeners (the dialogs
  // that ask for it read their resources again).
  void SetLanguageCode(const ZEKString& code);
  void GetLanguageCode(ZEKString& out) const { out = languageCode_; }
  // The change-language dialog's shortcut characters, from the dialog manager's list -4100.
  bool IsLanguageDialogKey(char character);
  bool IsRomanInputForcedForScript() const;

  // Units and numbers. Kinds are 101 to 110 and units indexes 0 to 11: others read 0 and set
  // nothing.
  const ZEKUnitName* GetUnitNameTable();
  int32_t GetDefaultUnitsOfKind(int32_t kind) const;
  void SetDefaultUnits(int32_t kind, int32_t units);
  float GetDefaultSmallIncrement(int32_t unitsIndex) const;
  float GetDefaultLargeIncrement(int32_t unitsIndex) const;
  void SetDefaultIncrements(int32_t unitsIndex, float small, float large);
  ZEKItemDefaults GetItemDefaults() const { return itemDefaults_; }
  void SetItemDefaults(const ZEKItemDefaults& defaults) { itemDefaults_ = defaults; }
  // 29.97 stays; any other finite value within 32 bits is cut to a whole number.
  void SetFrameRate(double rate);
  float GetFrameRate() const { return frameRate_; }

  // The message a commit leaves for the alert that follows it; taking it clears it.
  void SetPendingMessage(const ZEKString& message) {
    pendingMessage_ = message;
    hasPendingMessage_ = true;
  }
  bool HasPendingMessage() const { return hasPendingMessage_; }
  bool TakePendingMessage(ZEKString& out) {
    if (!hasPendingMessage_) return false;
    out = pendingMessage_;
    ClearPendingMessage();
    return true;
  }
  void ClearPendingMessage() {
    pendingMessage_.Clear();
    hasPendingMessage_ = false;
  }

  // Palettes and floating windows.
  bool ArePalettesShown() const { return palettesShown_; }
  void TogglePalettes(bool variant);
  void TogglePalettesFromKey();
  void HidePalettesForSuspend();
  int32_t GetPaletteSuspensionDepth() const { return paletteSuspension_; }
  bool HasNoPaletteSuspension() const { return paletteSuspension_ == 0; }
  // One level less, never below 0.
  void DecreasePaletteSuspension();
  // Each suspension (false) needs one activation (true); an activation without a suspension is
  // ignored. The count starts at -1, so the host's first "ZEK Started" activates them. Every
  // suspension shows the floating windows inactive, and the activation that ends the last one
  // shows them active again, through the platform services; a failure there is not passed on.
  void SuspendFloatingWindows(bool activate) noexcept;
  int16_t GetFloatingWindowSuspension() const { return floatingSuspension_; }
  void SaveScreenRect();
  bool HasScreenChanged() const;

  // Characters of virtual keys 0 to 127 without modifiers, 0 where the layout has none.
  const std::array<uint32_t, 128>& GetKeyTranslationTable() const { return keyTable_; }
  void SetKeyTranslationTable(const std::array<uint32_t, 128>& table) { keyTable_ = table; }

 private:
  explicit ZEKContext(KXPluginRef plugin);
  void Initialize(bool flag);
  void ReadHostInitValues(bool flag);
  void Terminate();

  static inline ZEKContext* instance_ = nullptr;

  ZEKThemeImages themeImages_;
  KXPluginRef plugin_;
  KXAccessRef accessRef_ = nullptr;
  bool toolTipsEnabled_ = true;
  bool paletteLayoutLocked_ = false;
  int32_t startedCount_ = 0;
  bool picaPoints_ = false;
  bool palettesShown_ = true;
  bool modalLoopRunning_ = false;
  int16_t floatingSuspension_ = -1;
  int32_t paletteSuspension_ = 0;
  ZEKRect savedScreenRect_{};
  char decimalSeparator_ = '.';
  ZEKUnitName* unitNames_ = nullptr;
  std::array<int32_t, 10> defaultUnits_{};
  std::array<float, 12> smallIncrements_;
  std::array<float, 12> largeIncrements_;
  ZEKItemDefaults itemDefaults_{255, 0, 1, 2, 1, 1};
  ZEKString hostString_;
  uint32_t options_ = 3;
  ZEKPortCreatedProc portCreatedProc_ = nullptr;
  ZEKScreenRectProc screenRectProc_ = nullptr;
  ZEKHostPortProcs hostPortProcs_{};
  ZEKHostRecord hostRecord_{};
  ZEKHostEventProc hostEventProc_ = nullptr;
  ZEKWindowLayerProc windowLayerProc_ = nullptr;
  bool appearance_ = false;
  uint32_t systemVersion_ = 0;
  ZEKDialog* modalDialog_ = nullptr;
  ZEKDialog* toolTipDialog_ = nullptr;
  int32_t toolTipTimer_ = 0;
  std::unique_ptr<ZEKCustomResourceList> customResources_;
  ZEKResourceStore resourceStore_;
  std::unique_ptr<ZEKCachedResourceList> cachedResources_;
  std::unique_ptr<ZEKFileTable> fileTable_;
  int32_t lastLoadError_ = 0;
  int32_t lastLoadDetail_ = 0;
  ZEKString languageCode_;
  float frameRate_ = 30.0f;
  ZEKString pendingMessage_;
  bool hasPendingMessage_ = false;
  std::array<uint32_t, 128> keyTable_{};
};
