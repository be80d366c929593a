// Making and deleting text objects, their object controls, background, styles and font defaults.
#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "core/World.h"
#include "mac/MacErrors.h"
#include "mlte/MLTEState.h"
#include "mlte/TextEditing.h"
#include "mlte/TextInput.h"
#include "window/WindowRecord.h"

namespace {

// The controls a new object starts with, and goes back to on a clear-all.
std::map<TXNControlTag, TXNControlData> CreationControls(TXNFrameOptions options) {
  std::map<TXNControlTag, TXNControlData> controls;
  // Indexing the map adds a zeroed value first. Tags not named here stay absent, and Control reads
  // them as 0.
  controls[kTXNIOPrivilegesTag].uValue = (options & kTXNReadOnlyMask) != 0 ? 1 : 0;
  controls[kTXNSelectionStateTag].uValue = 1;
  return controls;
}

// One attribute as a run, or nothing when its tag is unknown or its data does not fit the tag.
std::optional<mlte::AttributeRun> RunOf(const TXNTypeAttributes& attribute, TXNOffset start,
                                        TXNOffset end) {
  // Fields the tag does not use stay empty or zero, so that runs of one tag differ in Key only by
  // range and by the value they carry.
  mlte::AttributeRun run{start, end, attribute.tag, {}, {}, 0, 0};
  switch (attribute.tag) {
    case kTXNQDFontColorAttribute:
      if (attribute.size != sizeof(RGBColor) || attribute.data.dataPtr == nullptr) return {};
      run.color = *static_cast<const RGBColor*>(attribute.data.dataPtr);
      return run;
    case kTXNQDFontNameAttribute: {
      if (attribute.size < 1 || attribute.data.dataPtr == nullptr) return {};
      const auto* name = static_cast<const unsigned char*>(attribute.data.dataPtr);
      // The name is a Pascal string whose length byte may claim more than was passed: a size of 5
      // with a length byte of 9 copies 4 characters.
      const std::size_t length = std::min<std::size_t>(name[0], attribute.size - 1);
      run.fontName.assign(reinterpret_cast<const char*>(name + 1), length);
      return run;
    }
    case kTXNQDFontSizeAttribute:
      if (attribute.size != sizeof(Fixed)) return {};
      // Size and face travel in the data word itself, whereas colour and name are reached through
      // the pointer.
      run.size = static_cast<Fixed>(attribute.data.dataValue);
      return run;
    case kTXNQDFontStyleAttribute:
      if (attribute.size != sizeof(Style)) return {};
      run.face = static_cast<Style>(attribute.data.dataValue & 0xFF);
      return run;
    default:
      return {};
  }
}

// The tuple holds references into the run, so it must not outlive it; here each key is used within
// one comparison.
auto Key(const mlte::AttributeRun& run) {
  return std::tie(run.tag, run.start, run.end, run.color.red, run.color.green, run.color.blue,
                  run.fontName, run.size, run.face);
}

// The same runs in any order.
bool SameRuns(std::vector<mlte::AttributeRun> a, std::vector<mlte::AttributeRun> b) {
  // Both lists come by value, so sorting them leaves the callers' order alone, which matters
  // because TextLayout lets later runs win. The size check must come first, since std::equal reads
  // as many runs from b as a has.
  if (a.size() != b.size()) return false;
  const auto byKey = [](const mlte::AttributeRun& x, const mlte::AttributeRun& y) {
    return Key(x) < Key(y);
  };
  std::sort(a.begin(), a.end(), byKey);
  std::sort(b.begin(), b.end(), byKey);
  return std::equal(a.begin(), a.end(), b.begin(),
                    [](const auto& x, const auto& y) { return Key(x) == Key(y); });
}

}  // namespace

namespace mlte {

OpaqueTXNObject* VerifyObject(TXNObject object, const char* api) {
  return core::VerifyAs<OpaqueTXNObject>(object, api);
}

bool IsLiveRecord(const core::Object* object, sim::ObjectKind kind) {
  // The state is read through the record the lookup finds, not through the pointer passed in, so
  // an address that is no longer recorded simply answers false.
  const core::Object* found = core::TheWorld().Objects(kind).Find(object);
  return found != nullptr && found->header.state == core::State::kLive;
}

}  // namespace mlte

// Empties the containers and both history steps. The window, frame, options, selection and
// background keep their values.
void OpaqueTXNObject::DropPayload() {
  text.clear();
  runs.clear();
  fontDefaults.clear();
  controls.clear();
  undo.reset();
  redo.reset();
}

std::string OpaqueTXNObject::Summary() const {
  return std::to_string(text.size()) + " UTF-16 units";
}

UInt32 OpaqueTXNObject::Control(TXNControlTag tag) const {
  const auto found = controls.find(tag);
  return found == controls.end() ? 0 : found->second.uValue;
}

OSStatus TXNNewObject(const FSSpec* /*iFileSpec*/, WindowRef iWindow, const Rect* iFrame,
                      TXNFrameOptions iFrameOptions, TXNFrameType /*iFrameType*/,
                      TXNFileType /*iFileType*/,
                      TXNPermanentTextEncodingType /*iPermanentEncoding*/, TXNObject* oTXNObject,
                      TXNFrameID* oTXNFrameID, TXNObjectRefcon /*iRefCon*/) {
  constexpr const char* kApi = "TXNNewObject";
  // An injected failure is answered before the arguments are looked at, and neither output is
  // written.
  if (const auto failure = core::InjectedFailure(sim::Api::TXNNewObject, memFullErr)) {
    return *failure;
  }
  OpaqueWindowPtr* window = window::VerifyWindow(iWindow, kApi);
  if (window == nullptr || !core::Given(iFrame, kApi) || !core::Given(oTXNObject, kApi)) {
    return paramErr;
  }
  // The record list takes ownership, and the client's reference is the plain address of the
  // record. VerifyObject turns it back into a record on each later call.
  OpaqueTXNObject* object =
      core::AddRecord(std::make_unique<OpaqueTXNObject>(window, *iFrame, iFrameOptions));
  object->controls = CreationControls(iFrameOptions);
  *oTXNObject = object;
  // The frame ID is the record's serial number, and a client that does not want it may pass null.
  if (oTXNFrameID != nullptr) *oTXNFrameID = object->header.serial;
  return noErr;
}

void TXNDeleteObject(TXNObject iTXNObject) {
  if (iTXNObject == nullptr) return;
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNDeleteObject");
  if (object == nullptr) return;
  // The typing handler must come off while the record is still live, because the object's own
  // fields hold the handler and its procedure pointer.
  mlte::StopTakingInput(*object);
  core::DisposeRecord(*object);
}

OSStatus TXNSetTXNObjectControls(TXNObject iTXNObject, Boolean iClearAll, ItemCount iControlCount,
                                 const TXNControlTag iControlTags[],
                                 const TXNControlData iControlData[]) {
  constexpr const char* kApi = "TXNSetTXNObjectControls";
  if (const auto failure = core::InjectedFailure(sim::Api::TXNSetTXNObjectControls, paramErr)) {
    return *failure;
  }
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, kApi);
  if (object == nullptr) return paramErr;
  // The arrays are needed only for a count above 0, so a client can clear all controls with no
  // arrays at all.
  if (iControlCount > 0 && (!core::Given(iControlTags, kApi) || !core::Given(iControlData, kApi))) {
    return paramErr;
  }
  // Clearing comes before setting, so one call can reset the object and then give it new values.
  // It goes back to the creation values, not to an empty map.
  if (iClearAll) object->controls = CreationControls(object->options);
  // A tag listed twice keeps its last value.
  for (ItemCount i = 0; i < iControlCount; ++i)
    object->controls[iControlTags[i]] = iControlData[i];
  mlte::UpdateInput(*object);
  return noErr;
}

OSStatus TXNGetTXNObjectControls(TXNObject iTXNObject, ItemCount iControlCount,
                                 const TXNControlTag iControlTags[],
                                 TXNControlData oControlData[]) {
  constexpr const char* kApi = "TXNGetTXNObjectControls";
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, kApi);
  if (object == nullptr) return paramErr;
  if (iControlCount > 0 && (!core::Given(iControlTags, kApi) || !core::Given(oControlData, kApi))) {
    return paramErr;
  }
  for (ItemCount i = 0; i < iControlCount; ++i) {
    const auto found = object->controls.find(iControlTags[i]);
    // A tag never set gives a zeroed value and no error, so the client cannot tell it from one set
    // to 0.
    oControlData[i] = found == object->controls.end() ? TXNControlData{} : found->second;
  }
  return noErr;
}

OSStatus TXNSetBackground(TXNObject iTXNObject, const TXNBackground* iBackgroundInfo) {
  constexpr const char* kApi = "TXNSetBackground";
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, kApi);
  if (object == nullptr || !core::Given(iBackgroundInfo, kApi)) return paramErr;
  // Only a plain RGB background is accepted; any other type is refused and the earlier background
  // stays.
  if (iBackgroundInfo->bgType != kTXNBackgroundTypeRGB) return paramErr;
  object->background = *iBackgroundInfo;
  return noErr;
}

OSStatus TXNSetTypeAttributes(TXNObject iTXNObject, ItemCount iAttrCount,
                              const TXNTypeAttributes iAttributes[], TXNOffset iStartOffset,
                              TXNOffset iEndOffset) {
  constexpr const char* kApi = "TXNSetTypeAttributes";
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, kApi);
  if (object == nullptr) return paramErr;
  if (iAttrCount > 0 && !core::Given(iAttributes, kApi)) return paramErr;
  if (mlte::ReadOnly(*object)) return paramErr;
  const auto [start, end] = mlte::ResolveRange(iStartOffset, iEndOffset, object->text.size());
  // The attributes are applied to a copy, so if the third of three is bad, the first two are
  // dropped with it and the object keeps its old runs.
  std::vector<mlte::AttributeRun> runs = object->runs;
  for (ItemCount i = 0; i < iAttrCount; ++i) {
    std::optional<mlte::AttributeRun> run = RunOf(iAttributes[i], start, end);
    if (!run) return paramErr;  // nothing applied
    mlte::SetRun(runs, std::move(*run));
  }
  // Styling text as it is styled already (a client colouring before every draw) is no change.
  if (SameRuns(runs, object->runs)) return noErr;
  // This must run while the object still holds the old runs, since they are what an undo puts
  // back. It comes after the comparison so that restyling with the same runs adds no undo step and
  // leaves the change count alone.
  mlte::RecordUndo(*object, kTXNChangeFontAction);
  object->runs = std::move(runs);
  ++object->changeCount;
  return noErr;
}

OSStatus TXNSetFontDefaults(TXNObject iTXNObject, ItemCount iCount,
                            const TXNMacOSPreferredFontDescription iFontDefaults[]) {
  constexpr const char* kApi = "TXNSetFontDefaults";
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, kApi);
  if (object == nullptr) return paramErr;
  if (iCount > 0 && !core::Given(iFontDefaults, kApi)) return paramErr;
  // The new list replaces the old one, so a count of 0 empties it. A count above kMaxFontDefaults
  // is cut to that number without an error.
  object->fontDefaults.assign(iFontDefaults,
                              iFontDefaults + std::min(iCount, mlte::kMaxFontDefaults));
  return noErr;
}
