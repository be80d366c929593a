#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/ZEKDialogSuite.h>

#include "handles/DialogRefTarget.h"
#include "toolkit/backend/ToolkitAdapter.h"

namespace RYX {
class ID;
class Item;
class Window;
}  // namespace RYX

namespace ZEKSpace {

// The dialog handle of the toolkit back end, over one toolkit window: every dialog operation is
// served by the window, its items and the back end's registries.
class RYXWindowAdapter final : public ToolkitAdapter<DialogRefTarget, RYX::Window> {
 public:
  explicit RYXWindowAdapter(RYX::Window* window);
  ~RYXWindowAdapter() override;

  // A new hidden toolkit dialog, registered, its resource read and its init procedure run;
  // null when a reader or the init procedure destroyed it. reserved goes to the window.
  static RYXWindowAdapter* NewDialog(KXPluginRef plugin, const char* name, int32_t resourceID,
                                     int32_t style, ZEKDialogInitProc init, uintptr_t userData,
                                     uint32_t options, uint32_t reserved);
  // NewDialog run modally and destroyed: the modal result; 0 when it died in the run.
  static int32_t Modal(KXPluginRef plugin, const char* name, int32_t resourceID, int32_t style,
                       ZEKDialogInitProc init, uintptr_t userData, uint32_t options,
                       uint32_t reserved);

  // The wrapped window; 'Parm' once retired.
  RYX::Window* GetRYXWindow() const { return &Object(); }

  void SetModalResult(int32_t result) { modalResult_ = result; }
  int32_t GetModalResult() const { return modalResult_; }
  // The id of the item whose action ends a modal run.
  int32_t GetModalEndItemID() const { return defaultButtonID_; }

  // Asks the owner of the dialog's "ZEK Dialog Resource" to read its items, or to read them
  // again (and the window is redrawn); true when it did.
  bool LoadDialogResource(KXPluginRef plugin, int32_t resourceID, const char* name, bool reload);

  uintptr_t GetCallbackUserData() const override;
  KXPluginRef GetCallbackPluginRef() const override;
  uint32_t CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                               ZEKTimerAbortProc abortProc) override;

  ZEK_DIALOG_TARGET_SLOTS(ZEK_TARGET_OVERRIDE)

 private:
  // The word the window keeps under key; 0 when absent.
  uintptr_t WindowProperty(const RYX::ID& key) const;
  // The toolkit item of the item with that id, or null.
  RYX::Item* ToolkitItemWithID(int32_t itemID);
  // Kind 100 during and after modal runs sets the cancel item id as the result.
  void InstallCloseHandler();

  int32_t defaultItemID_ = 1;
  int32_t cancelItemID_ = 2;
  int32_t defaultButtonID_ = 1;
  int32_t modalResult_ = 0;
  ZEKDialogNotifyProc notifyProc_ = nullptr;
  int32_t dialogStyle_ = -1;
  bool destroyed_ = false;
  ZEKDialogDestroyProc destroyProc_ = nullptr;
  bool closeHandlerInstalled_ = false;
  bool running_ = false;
};

}  // namespace ZEKSpace
