/*
 * Runs one modal Navigation Services file dialog and turns its reply into an FSSpec. Run holds the
 * sequence the three dialogs share: it fills the options, lets the subclass adjust them in
 * PrepareOptions and open its dialog in Show, then hands the first selected item to StoreResult.
 * While the dialog is up, the platform calls NavDialogEventProc, which passes on null and update
 * events. The start location, default name and result are held by pointer or reference, so they
 * must outlive Run.
 */
#include "carbon/dialogs/NavServicesDialog.h"

#include <algorithm>
#include <cstring>

#include <mac/AppleEvents.h>
#include <mac/Events.h>
#include <mac/Files.h>

#include "carbon/dialogs/CallbackDiagnostics.h"
#include "carbon/dialogs/EventDispatch.h"
#include "carbon/dialogs/PascalText.h"
#include "carbon/windows/MacPlatform.h"
#include "carbon/windows/OSStatusException.h"
#include "frame/CStrings.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/FloatingWindowSuspender.h"

namespace {

// As ioFDirIndex, a negative index makes the catalog call look up the directory by the ID in
// ioDrDirID and use the name buffer for output only.
constexpr SInt16 kByDirectoryID = -1;

// The dialog's default location: an 'fss ' descriptor of the start location, when one with a
// name is given.
class DefaultLocation : public Tessel::NoCopy {
 public:
  explicit DefaultLocation(const FSSpec* start) {
    if (start == nullptr || start->name[0] == 0) return;
    ThrowIfOSErr(AECreateDesc(typeFSS, start, sizeof *start, &desc_));
    // Stays false on the early return above, so Get gives the platform null and the destructor
    // disposes nothing.
    created_ = true;
  }
  ~DefaultLocation() {
    if (created_) AEDisposeDesc(&desc_);
  }
  AEDesc* Get() { return created_ ? &desc_ : nullptr; }

 private:
  AEDesc desc_{typeNull, nullptr};
  bool created_ = false;
};

// The dialog's reply, disposed when the dialog filled it.
struct Reply : Tessel::NoCopy {
  ~Reply() {
    if (valid) NavDisposeReply(&record);
  }
  NavReplyRecord record{};
  bool valid = false;
};

}  // namespace

NavServicesDialog::NavServicesDialog(const ZEKString& message, const FSSpec* startLocation,
                                     FSSpec& result)
    : eventProc_(NewNavEventUPP(&NavDialogEventProc), &DisposeNavEventUPP),
      message_(message),
      startLocation_(startLocation),
      result_(result) {}

bool NavServicesDialog::Run() {
  // Declared first and so destroyed last: the reply and the location descriptor are released
  // before this scope ends.
  FloatingWindowSuspender suspended;
  NavDialogOptions options{};
  ThrowIfOSErr(NavGetDefaultDialogOptions(&options));
  char message[sizeof(Str255)];
  GetCStringOrEmpty(message_, message, sizeof message);
  CopyWholeCharactersToPascal(message, options.message);
  PrepareOptions(options);
  DefaultLocation location(startLocation_);
  Reply reply;
  const OSErr shown = Show(options, location.Get(), reply.record);
  // Settled before any return or throw below, because the reply's destructor reads it: a cancel,
  // an error or an invalid record leaves it false and nothing is disposed.
  reply.valid = shown == noErr && reply.record.validRecord;
  if (shown == userCanceledErr) return false;
  ThrowIfOSErr(shown);
  if (!reply.valid) return false;
  FSSpec chosen;
  AEKeyword keyword;
  DescType type;
  Size size = 0;
  // Index 1 is the first item, coerced to an FSSpec; size receives the actual length of its data.
  ThrowIfOSErr(AEGetNthPtr(&reply.record.selection, 1, typeFSS, &keyword, &type, &chosen,
                           sizeof chosen, &size));
  // Shorter data would leave part of chosen unset, so it counts as no choice and result_ keeps its
  // old value.
  if (size < static_cast<Size>(sizeof chosen)) return false;
  StoreResult(chosen);
  return true;
}

void NavServicesDialog::PrepareOptions(NavDialogOptions&) {}

void NavServicesDialog::StoreResult(const FSSpec& spec) {
  result_ = spec;
}

NavServicesGetFile::NavServicesGetFile(const ZEKString& message, const ZEKFileFilter* filter,
                                       const FSSpec* startLocation, FSSpec& result)
    : NavServicesDialog(message, startLocation, result),
      filter_(filter),
      filterProc_(NewNavObjectFilterUPP(&NavFileObjectFilter), &DisposeNavObjectFilterUPP) {}

void NavServicesGetFile::PrepareOptions(NavDialogOptions& options) {
  // With multiple files off, the selection suits Run, which reads only its first item. The other
  // default flags stay.
  options.dialogOptionFlags &= ~(kNavAllowPreviews | kNavAllowMultipleFiles);
}

OSErr NavServicesGetFile::Show(NavDialogOptions& options, AEDesc* defaultLocation,
                               NavReplyRecord& reply) {
  // The filter's address travels as the callbacks' user data, so filter_ must stay in place while
  // the dialog is open.
  return NavGetFile(defaultLocation, &reply, &options, EventProc(), nullptr, filterProc_.get(),
                    nullptr, &filter_);
}

NavServicesPutFile::NavServicesPutFile(const ZEKString& message, const FSSpec* startLocation,
                                       const char* defaultName, FSSpec& result)
    : NavServicesDialog(message, startLocation, result), defaultName_(defaultName) {}

void NavServicesPutFile::PrepareOptions(NavDialogOptions& options) {
  options.dialogOptionFlags |= kNavNoTypePopup;
  if (defaultName_ != nullptr) CopyWholeCharactersToPascal(defaultName_, options.savedFileName);
}

OSErr NavServicesPutFile::Show(NavDialogOptions& options, AEDesc* defaultLocation,
                               NavReplyRecord& reply) {
  return NavPutFile(defaultLocation, &reply, &options, EventProc(), 0, 0, nullptr);
}

NavServicesGetDir::NavServicesGetDir(const ZEKString& message, const FSSpec* startLocation,
                                     FSSpec& result)
    : NavServicesDialog(message, startLocation, result) {}

OSErr NavServicesGetDir::Show(NavDialogOptions& options, AEDesc* defaultLocation,
                              NavReplyRecord& reply) {
  return NavChooseFolder(defaultLocation, &reply, &options, EventProc(), nullptr, nullptr);
}

// Treats spec.parID as the folder's own ID and asks the catalog for its name and parent. For a
// spec with parID 500, where directory 500 is "Photos" inside directory 2, the result is parent 2
// and name "Photos".
void NavServicesGetDir::StoreResult(const FSSpec& spec) {
  Str255 name{};
  CInfoPBRec block{};
  block.dirInfo.ioNamePtr = name;
  block.dirInfo.ioVRefNum = spec.vRefNum;
  block.dirInfo.ioFDirIndex = kByDirectoryID;
  block.dirInfo.ioDrDirID = spec.parID;
  ThrowIfOSErr(PBGetCatInfoSync(&block));
  FSSpec folder{};
  folder.vRefNum = block.dirInfo.ioVRefNum;
  folder.parID = block.dirInfo.ioDrParID;
  // The catalog buffer can count 255 characters but the FSSpec name only 63, so the length is
  // capped before it sizes the copy.
  folder.name[0] = std::min<unsigned char>(name[0], sizeof folder.name - 1);
  std::memcpy(folder.name + 1, name + 1, folder.name[0]);
  NavServicesDialog::StoreResult(folder);
}

void NavDialogEventProc(NavEventCallbackMessage selector, NavCBRecPtr parameters, void*) {
  RunRecordedCallback<bool>("NavDialogEventProc", false, [&] {
    // The event pointer has meaning only for kNavCBEvent, so the selector is tested before it is
    // read.
    if (selector != kNavCBEvent || parameters == nullptr) return false;
    const EventRecord* event = parameters->eventData.eventDataParms.event;
    if (event == nullptr || (event->what != nullEvent && event->what != updateEvt)) return false;
    const bool handled = DispatchEventRecord(*event);
    ZEKContext* context = ZEKContext::Get();
    // An update event that was handled stops here, while an unhandled one goes on to the host. A
    // null event reaches the host either way.
    if ((!handled || event->what == nullEvent) && context != nullptr) {
      CallHostEventProc(*context, event);
    }
    return handled;
  });
}
