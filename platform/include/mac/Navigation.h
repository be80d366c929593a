// Navigation Services: the open-file, save-file and choose-folder dialogs. Each runs to its
// scripted answer (sim::AnswerNav): the event procedure gets kNavCBEvent for each scripted
// event, the object filter sees each candidate, then the reply comes back.
#pragma once

#include "mac/AppleEvents.h"
#include "mac/Events.h"
#include "mac/Files.h"
#include "mac/MacTypes.h"
#include "mac/MacWindows.h"

typedef UInt32 NavEventCallbackMessage;
inline constexpr NavEventCallbackMessage kNavCBEvent = 0;

typedef struct __NavDialog* NavDialogRef;

union NavEventDataInfo {
  EventRecord* event;
  void* param;
};

struct NavEventData {
  NavEventDataInfo eventDataParms;
  SInt16 itemHit;
};

struct NavCBRec {
  UInt16 version;
  NavDialogRef context;
  WindowRef window;
  Rect customRect;
  Rect previewRect;
  NavEventData eventData;
};
typedef NavCBRec* NavCBRecPtr;

typedef void (*NavEventProcPtr)(NavEventCallbackMessage callBackSelector, NavCBRecPtr callBackParms,
                                void* callBackUD);
typedef struct OpaqueNavEventUPP* NavEventUPP;
NavEventUPP NewNavEventUPP(NavEventProcPtr userRoutine);
void DisposeNavEventUPP(NavEventUPP userUPP);

typedef SInt16 NavFilterModes;
inline constexpr NavFilterModes kNavFilteringBrowserList = 0;

// What the object filter is told of a candidate; info points at one.
struct NavFileOrFolderInfo {
  UInt16 version;
  Boolean isFolder;
  Boolean visible;
  UInt32 creationDate;
  UInt32 modificationDate;
  union {
    struct {
      FInfo finderInfo;
    } fileInfo;
  } fileAndFolder;
};

typedef Boolean (*NavObjectFilterProcPtr)(AEDesc* theItem, void* info, void* callBackUD,
                                          NavFilterModes filterMode);
typedef struct OpaqueNavObjectFilterUPP* NavObjectFilterUPP;
NavObjectFilterUPP NewNavObjectFilterUPP(NavObjectFilterProcPtr userRoutine);
void DisposeNavObjectFilterUPP(NavObjectFilterUPP userUPP);

// The stand-in shows no previews; the procedure is never called.
typedef struct OpaqueNavPreviewUPP* NavPreviewUPP;

typedef UInt32 NavDialogOptionFlags;
inline constexpr NavDialogOptionFlags kNavNoTypePopup = 0x00000001;
inline constexpr NavDialogOptionFlags kNavAllowPreviews = 0x00000040;
inline constexpr NavDialogOptionFlags kNavAllowMultipleFiles = 0x00000080;

struct NavDialogOptions {
  UInt16 version;
  NavDialogOptionFlags dialogOptionFlags;
  Point location;  // {-1, -1}: the platform's place
  Str255 clientName;
  Str255 windowTitle;
  Str255 actionButtonLabel;
  Str255 cancelButtonLabel;
  Str255 savedFileName;
  Str255 message;
  UInt32 preferenceKey;
};

struct NavTypeList {
  OSType componentSignature;
  short reserved;
  short osTypeCount;
  OSType osType[1];
};
typedef NavTypeList** NavTypeListHandle;

struct NavReplyRecord {
  UInt16 version;
  Boolean validRecord;
  Boolean replacing;
  Boolean isStationery;
  Boolean translationNeeded;
  AEDescList selection;  // one 'fss ' item when valid
  ScriptCode keyScript;
};

// Can be made to fail. Needs Gestalt 'apvr' above 0x100: loading an unavailable service is
// misuse and gives paramErr.
OSErr NavLoad();
// Unloading what is not loaded is misuse.
OSErr NavUnload();

// Previews and multiple files allowed, the platform's place, empty texts. Can be made to fail.
OSErr NavGetDefaultDialogOptions(NavDialogOptions* dialogOptions);

// Each runs to the next scripted answer and starves without one; before NavLoad it is misuse and
// gives paramErr. A cancel gives userCanceledErr with an invalid reply; a scripted error leaves
// the reply untouched. A valid reply is released with NavDisposeReply.
OSErr NavGetFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
                 NavEventUPP eventProc, NavPreviewUPP previewProc, NavObjectFilterUPP filterProc,
                 NavTypeListHandle typeList, void* callBackUD);
OSErr NavPutFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
                 NavEventUPP eventProc, OSType fileType, OSType fileCreator, void* callBackUD);
// Shows only the folders among the candidates.
OSErr NavChooseFolder(AEDesc* defaultLocation, NavReplyRecord* reply,
                      NavDialogOptions* dialogOptions, NavEventUPP eventProc,
                      NavObjectFilterUPP filterProc, void* callBackUD);
OSErr NavDisposeReply(NavReplyRecord* reply);
