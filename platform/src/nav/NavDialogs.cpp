// The three dialogs, which run alike: the event procedure gets each scripted event, the object
// filter sees each candidate, then the scripted outcome fills the reply.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "appleevents/DescRecord.h"
#include "core/Arguments.h"
#include "core/World.h"
#include "events/Waits.h"
#include "mac/MacErrors.h"
#include "mac/Navigation.h"
#include "memory/Memory.h"
#include "nav/NavState.h"
#include "nav/NavUpps.h"

namespace {

// The volume and directory of the world's file root.
constexpr SInt16 kRootVolume = -100;
// RootCandidates stamps this pair on every candidate, so a scripted choice must carry it too to
// match in SameSpec.
constexpr SInt32 kRootDirectory = 2;

// The arguments of one call, gathered so that all three dialogs can share Run. The pointers are
// the client's and are used only during the call; what a dialog does not take is null or 0.
struct Request {
  sim::NavRequestKind kind;
  AEDesc* defaultLocation;
  NavReplyRecord* reply;
  const NavDialogOptions* options;
  NavEventUPP eventProc;
  NavObjectFilterUPP filterProc;
  NavTypeListHandle typeList;
  OSType fileType;
  OSType fileCreator;
  void* callBackUD;
  const char* api;
};

// A view into the spec itself, valid only while that spec lives.
std::span<const uint8_t> BytesOf(const FSSpec& spec) {
  return {reinterpret_cast<const uint8_t*>(&spec), sizeof spec};
}

std::string NameOf(const FSSpec& spec) {
  return {reinterpret_cast<const char*>(spec.name + 1), spec.name[0]};
}

bool SameSpec(const FSSpec& a, const FSSpec& b) {
  // Names are compared by their counted characters, so leftover bytes after a shorter name cannot
  // make equal specs differ. Case counts.
  return a.vRefNum == b.vRefNum && a.parID == b.parID && NameOf(a) == NameOf(b);
}

// The files and folders at the top of the root, by name; links are never followed and names
// that do not fit an FSSpec are left out.
std::vector<sim::NavCandidate> RootCandidates() {
  std::vector<std::filesystem::directory_entry> entries;
  std::error_code error;
  // With the error code given, a root that cannot be opened yields no entries instead of an
  // exception.
  for (const auto& entry :
       std::filesystem::directory_iterator(core::TheWorld().files.Root(), error)) {
    entries.push_back(entry);
  }
  // Directory order is unspecified, so sorting makes the filter calls and the logged names come in
  // a repeatable order.
  std::sort(entries.begin(), entries.end());
  std::vector<sim::NavCandidate> candidates;
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    // This asks about the entry itself and not its target, which is what lets the next line
    // recognise a link.
    const std::filesystem::file_status status = entry.symlink_status(error);
    // Str63 takes 64 bytes with its length byte, so a name of 63 bytes passes and one of 64 is
    // left out.
    if (error || std::filesystem::is_symlink(status) || name.size() >= sizeof(Str63)) continue;
    sim::NavCandidate candidate{};
    candidate.spec.vRefNum = kRootVolume;
    candidate.spec.parID = kRootDirectory;
    candidate.spec.name[0] = static_cast<unsigned char>(name.size());
    std::memcpy(candidate.spec.name + 1, name.data(), name.size());
    candidate.isFolder = std::filesystem::is_directory(status);
    candidates.push_back(candidate);
  }
  return candidates;
}

// The types of a type list handle, as many as both its count and its size hold.
std::vector<OSType> TypesOf(NavTypeListHandle typeList, const char* api) {
  if (typeList == nullptr) return {};
  const memory::HandleBlock* block = memory::VerifyHandle(reinterpret_cast<Handle>(typeList), api);
  if (block == nullptr) return {};
  const std::span<const uint8_t> bytes = block->Bytes();
  constexpr std::size_t kHeader = offsetof(NavTypeList, osType);
  if (bytes.size() < kHeader) return {};
  NavTypeList head{};
  // Only the header is copied, because the block may be smaller than a whole NavTypeList.
  std::memcpy(&head, bytes.data(), kHeader);
  const std::size_t fits = (bytes.size() - kHeader) / sizeof(OSType);
  // A negative count becomes 0, and a count of 5 in a block with room for 3 types gives 3.
  const std::size_t count = std::min<std::size_t>(std::max<short>(head.osTypeCount, 0), fits);
  std::vector<OSType> types(count);
  if (count > 0) std::memcpy(types.data(), bytes.data() + kHeader, count * sizeof(OSType));
  return types;
}

// The FSSpec of an 'fss ' descriptor that holds a whole one.
std::optional<FSSpec> LocationOf(const AEDesc& location, const char* api) {
  // A missing or differently typed location is no error: the log entry just has none and the
  // dialog goes on.
  if (location.dataHandle == nullptr || location.descriptorType != typeFSS) return std::nullopt;
  const appleevents::DescRecord* record = appleevents::VerifyDesc(location, api);
  if (record == nullptr || record->Bytes().size() < sizeof(FSSpec)) return std::nullopt;
  FSSpec spec{};
  std::memcpy(&spec, record->Bytes().data(), sizeof spec);
  return spec;
}

// Step 2: the candidates the filter shows, each offered as a descriptor of its own.
std::vector<sim::NavCandidate> Shown(const Request& request,
                                     const std::vector<sim::NavCandidate>& candidates,
                                     NavObjectFilterProcPtr filter) {
  std::vector<sim::NavCandidate> shown;
  for (const sim::NavCandidate& candidate : candidates) {
    // Files are dropped here before the filter is asked, so a folder dialog's filter sees folders
    // only.
    if (request.kind == sim::NavRequestKind::kChooseFolder && !candidate.isFolder) continue;
    bool show = true;
    if (filter != nullptr) {
      appleevents::DescHolder item(
          appleevents::MakeDesc(candidate.descriptorType, BytesOf(candidate.spec)));
      NavFileOrFolderInfo info{};
      info.isFolder = candidate.isFolder;
      info.visible = true;
      info.fileAndFolder.fileInfo.finderInfo.fdType = candidate.fileType;
      // Any nonzero answer shows the candidate; without a filter it is shown as it is.
      show = filter(item.Get(), &info, request.callBackUD, kNavFilteringBrowserList) != 0;
    }
    if (show) shown.push_back(candidate);
  }
  return shown;
}

// Step 3: the reply the outcome gives.
OSErr Reply(const Request& request, const sim::NavAnswer& answer,
            const std::vector<sim::NavCandidate>& shown) {
  switch (answer.outcome) {
    case sim::NavOutcome::kError:
      // A scripted error leaves the client's reply untouched, whereas a cancel clears it and gives
      // it a null descriptor.
      return answer.error;
    case sim::NavOutcome::kCancel:
      *request.reply = {};
      request.reply->selection = {typeNull, nullptr};
      return userCanceledErr;
    case sim::NavOutcome::kChoose:
      break;
  }
  // A file to be saved need not exist yet, so only the other two dialogs require the choice to be
  // among the shown candidates.
  const bool picksShown = request.kind != sim::NavRequestKind::kPutFile;
  if (picksShown && std::none_of(shown.begin(), shown.end(), [&](const sim::NavCandidate& c) {
        return SameSpec(c.spec, answer.chosen);
      })) {
    core::Report({request.api,
                  core::kBadArgument,
                  {},
                  0,
                  "the answer chooses " + NameOf(answer.chosen) + ", which is not shown"});
    return paramErr;
  }
  *request.reply = {};
  request.reply->validRecord = true;
  // The script can shorten the data to hand the client an incomplete FSSpec. The min is needed
  // because first() must not ask for more bytes than the span has.
  const std::span<const uint8_t> bytes =
      BytesOf(answer.chosen).first(std::min(answer.replySize, sizeof(FSSpec)));
  // The selection is a list even for a single file, so the client reads the choice as its first
  // item.
  request.reply->selection =
      appleevents::MakeList({{answer.replyType, {bytes.begin(), bytes.end()}}});
  return noErr;
}

// Every check that can refuse the call comes before an answer is taken, so a refused call leaves
// the queue as it was and adds nothing to the log.
OSErr Run(const Request& request) {
  if (!core::Given(request.reply, request.api)) return paramErr;
  nav::NavState& state = core::TheWorld().nav;
  if (!state.loaded) {
    core::Report({request.api, core::kUnbalanced, {}, 0, "before NavLoad"});
    return paramErr;
  }
  // Both procedures are verified before either is called, so a bad filter is found before the
  // event procedure has run.
  NavEventProcPtr eventProc = nullptr;
  if (request.eventProc != nullptr) {
    const nav::EventUpp* upp = nav::EventUpp::Verify(request.eventProc, request.api);
    if (upp == nullptr) return paramErr;
    eventProc = upp->proc();
  }
  NavObjectFilterProcPtr filter = nullptr;
  if (request.filterProc != nullptr) {
    const nav::FilterUpp* upp = nav::FilterUpp::Verify(request.filterProc, request.api);
    if (upp == nullptr) return paramErr;
    filter = upp->proc();
  }
  sim::NavRequest log{};
  log.kind = request.kind;
  if (request.options != nullptr) {
    log.options = *request.options;
  } else {
    NavGetDefaultDialogOptions(&log.options);
  }
  if (request.defaultLocation != nullptr) {
    log.defaultLocation = LocationOf(*request.defaultLocation, request.api);
  }
  log.typeList = TypesOf(request.typeList, request.api);
  log.fileType = request.fileType;
  log.fileCreator = request.fileCreator;

  events::ThrowIfPoisoned();
  // The code below relies on this call not returning, since front() needs an answer in the queue.
  if (state.answers.empty()) events::StarveForAnswer(request.api, "Navigation answer");
  // The answer is taken out of the queue before any client code runs. If a callback opens another
  // dialog, that one gets the next answer and this one stays intact.
  const sim::NavAnswer answer = std::move(state.answers.front());
  state.answers.pop_front();

  if (eventProc != nullptr) {
    // Each event is a copy, because the procedure gets a writable pointer and the answer itself
    // must not change.
    for (EventRecord event : answer.events) {
      NavCBRec parameters{};
      parameters.eventData.eventDataParms.event = &event;
      eventProc(kNavCBEvent, &parameters, request.callBackUD);
    }
  }
  // Scripted candidates win, even an empty list. Otherwise the root is read now, after the events,
  // so files the event procedure has just made are included.
  const std::vector<sim::NavCandidate> shown =
      Shown(request, answer.candidates ? *answer.candidates : RootCandidates(), filter);
  for (const sim::NavCandidate& candidate : shown)
    log.shown.push_back(NameOf(candidate.spec));
  log.result = Reply(request, answer, shown);
  // The result is copied out because the log entry is moved away on the next line. The entry is
  // added only after the callbacks, so a dialog opened within one is logged before this one.
  const OSErr result = log.result;
  core::TheWorld().nav.log.push_back(std::move(log));
  return result;
}

}  // namespace

OSErr NavGetFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
                 NavEventUPP eventProc, NavPreviewUPP, NavObjectFilterUPP filterProc,
                 NavTypeListHandle typeList, void* callBackUD) {
  // The preview procedure is ignored. The type list is only logged and does not narrow the
  // candidates.
  return Run({sim::NavRequestKind::kGetFile, defaultLocation, reply, dialogOptions, eventProc,
              filterProc, typeList, 0, 0, callBackUD, "NavGetFile"});
}

OSErr NavPutFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
                 NavEventUPP eventProc, OSType fileType, OSType fileCreator, void* callBackUD) {
  // With no filter, every candidate counts as shown and is logged.
  return Run({sim::NavRequestKind::kPutFile, defaultLocation, reply, dialogOptions, eventProc,
              nullptr, nullptr, fileType, fileCreator, callBackUD, "NavPutFile"});
}

OSErr NavChooseFolder(AEDesc* defaultLocation, NavReplyRecord* reply,
                      NavDialogOptions* dialogOptions, NavEventUPP eventProc,
                      NavObjectFilterUPP filterProc, void* callBackUD) {
  return Run({sim::NavRequestKind::kChooseFolder, defaultLocation, reply, dialogOptions, eventProc,
              filterProc, nullptr, 0, 0, callBackUD, "NavChooseFolder"});
}
