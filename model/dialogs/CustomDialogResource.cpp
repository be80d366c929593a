#include "model/dialogs/CustomDialogResource.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include <kx/kx_suites.h>
#include <zek/ZEKCustomResourceSuite.h>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/SuiteAccessorCore.h"
#include "frame/ZEKDebugSink.h"
#include "handles/DialogResourceMessage.h"
#include "handles/LiveHandles.h"
#include "handles/SuiteEntry.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

constexpr KXErr kErrInit = kx::FourCCErr("init");
// Asking the reader to reload is the only thing this option bit means to the dialog manager.
constexpr uint32_t kReloadsOption = 0x4;

// The read under way: the init callback tells it whether the dialog's window could be made.
// Reads nest when a reader makes other dialogs while it reads.
class ReadInProgress {
 public:
  explicit ReadInProgress(ZEKDialogRef dialog) : dialog_(dialog), outer_(current_) {
    current_ = this;
  }
  ~ReadInProgress() { current_ = outer_; }
  ReadInProgress(const ReadInProgress&) = delete;
  ReadInProgress& operator=(const ReadInProgress&) = delete;

  // A refused init changed nothing: only the one that ran counts.
  static void RecordInit(ZEKDialogRef dialog, KXErr result) {
    if (result == kErrInit) return;
    for (ReadInProgress* read = current_; read != nullptr; read = read->outer_) {
      if (read->dialog_ == dialog) read->initFailed_ = result != kErrNone;
    }
  }
  bool InitFailed() const { return initFailed_; }

 private:
  static inline ReadInProgress* current_ = nullptr;
  ZEKDialogRef dialog_;
  ReadInProgress* outer_;
  bool initFailed_ = false;
};

// The listed dialog of the handle; null when none is.
ZEKDialog* ListedDialog(ZEKDialogRef handle) {
  ZEKDialog* found = nullptr;
  ZEKDialogList::Global().ForEach([&](ZEKDialog& dialog) {
    if (dialog.GetDialogRef() == handle) found = &dialog;
  });
  return found;
}

// The dialog whose handle a reader passed to a callback: 'Parm' for anything but a live dialog
// handle, null for a handle that is no object-model dialog's.
ZEKDialog* DialogOfHandle(ZEKDialogRef handle) {
  ZEKSpace::VerifyDialogRef(handle);
  return ListedDialog(handle);
}

bool SetsFloatingKindFromResource(int32_t style) {
  // Styles 11 and 12 are floating when made by Create, but not from a resource.
  return ZEKDialog::IsFloatingKindStyle(style) && style != 11 && style != 12;
}

void InitDialog(ZEKDialogRef handle, int32_t style, const char* name) {
  ZEKDialog* dialog = DialogOfHandle(handle);
  if (dialog == nullptr || dialog->IsWindowCreated() || dialog->GetWindowRef() != nullptr) {
    throw Tessel::KXErrException(kErrInit);
  }
  dialog->SetDialogStyle(style);
  dialog->SetModalKind(ZEKDialog::IsModalKindStyle(style));
  dialog->SetFloatingKind(SetsFloatingKindFromResource(style));
  const char* own = dialog->GetName() != nullptr ? dialog->GetName() : "";
  if (name != nullptr && name[0] != '\0' && std::string_view(name) != own) {
    dialog->SetName(name);
    dialog->SetGroupName(name);
    dialog->SetSavedGroupName(name);
  }
  Tessel::ThrowIfError(dialog->CreateWindowAndItems(ZEKDialog::WindowCreation::kWithWindow,
                                                    ZEKDialog::ResourceUse::kDefaults));
}

extern "C" KXErr ZEKDialogResourceInit(ZEKDialogRef handle, int32_t style, const char* name) {
  const KXErr result = ZEKSpace::EntryError([&] { InitDialog(handle, style, name); });
  ReadInProgress::RecordInit(handle, result);
  return result;
}

extern "C" void ZEKDialogResourcePlaceWindow(ZEKDialogRef handle) {
  ZEKSpace::EntryVoid([&] {
    if (ZEKDialog* dialog = DialogOfHandle(handle)) {
      dialog->PositionWindowOnScreen();
      dialog->PlaceOnScreen(false);
    }
  });
}

constexpr ZEKDialogResourceProcs kReadProcs{&ZEKDialogResourceInit, &ZEKDialogResourcePlaceWindow,
                                            &ZEKDialogResourceSetOptions,
                                            &ZEKDialogResourceGetOptions};
constexpr ZEKDialogResourceProcs kReloadProcs{nullptr, &ZEKDialogResourcePlaceWindow, nullptr,
                                              &ZEKDialogResourceGetOptions};

// The plug-in's name as the host gives it, "<none>" when it gives none.
std::string PluginName(KXPluginRef plugin) {
  static constexpr const char* kNone = "<none>";
  Tessel::Suite<KXPluginsSuite5> plugins(KX_PLUGINS_SUITE, 5);
  if (!plugins.IsAvailable()) return kNone;
  const char* name = nullptr;
  if (plugins->GetPluginName(plugin, &name) != kErrNone || name == nullptr) return kNone;
  return name;
}

void AppendEscaped(std::string& line, const char* text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte >= 0x20 && byte != 0x7F) {
      line += *c;
      continue;
    }
    line += "\\x";
    line += kHex[byte >> 4];
    line += kHex[byte & 0xF];
  }
}

void WriteDiagnostic(KXPluginRef plugin, int32_t id, const char* name) noexcept {
  try {
    ZEKDebugSink::Write(DialogResourceDiagnostic(PluginName(plugin).c_str(), id, name));
  } catch (...) {
    // Without memory for the line there is nothing to report with.
  }
}

}  // namespace

std::string DialogResourceDiagnostic(const char* pluginName, int32_t id, const char* name) {
  std::string line =
      "Can't interpret custom dialog resource. Will read platform resource if present (Plugin: '";
  AppendEscaped(line, pluginName);
  char digits[16];
  const auto formatted = std::to_chars(digits, digits + sizeof digits, id);
  line += "', Dialog ID: ";
  line.append(digits, formatted.ptr);
  line += ", Dialog Name: ";
  AppendEscaped(line, name);
  line += ')';
  return line;
}

bool LoadDialogResource(ZEKDialog& dialog, KXPluginRef plugin, int32_t id, const char* name,
                        bool reload) {
  // The reader may rename the dialog: the diagnostic names what was asked for.
  const std::string asked = name != nullptr ? name : "";
  const ZEKDialogRef target = dialog.GetDialogRef();
  const ReadInProgress read(target);
  const std::optional<KXErr> sent =
      SendDialogResourceMessage(plugin, id, name != nullptr ? asked.c_str() : nullptr, target,
                                reload ? kReloadProcs : kReadProcs, reload);
  if (!sent) return false;
  if (!ZEKSpace::LiveHandles::Contains(target)) return false;
  const bool done =
      *sent == kErrNone && (reload || (!read.InitFailed() && dialog.GetWindowRef() != nullptr));
  if (!done) {
    WriteDiagnostic(plugin, id, asked.c_str());
    return false;
  }
  if (reload) {
    dialog.Refresh();
    dialog.Invalidate();
    dialog.Update();
  }
  return true;
}

void ReloadResourceDialogs() {
  // Readers may destroy dialogs, their own or others: the walk goes over the handles as they
  // were, and skips those gone.
  std::vector<ZEKDialogRef> handles;
  ZEKDialogList::Global().ForEach([&](ZEKDialog& dialog) {
    if ((dialog.GetOptions() & kReloadsOption) != 0) handles.push_back(dialog.GetDialogRef());
  });
  for (const ZEKDialogRef handle : handles) {
    ZEKDialog* dialog = ZEKSpace::LiveHandles::Contains(handle) ? ListedDialog(handle) : nullptr;
    if (dialog == nullptr) continue;
    const std::string name = dialog->GetName() != nullptr ? dialog->GetName() : "";
    LoadDialogResource(*dialog, dialog->GetPluginRef(), dialog->GetID(), name.c_str(), true);
  }
}
