// Apple Event Manager: the handler table. Events reach it through the test-driving face.
#pragma once

#include "mac/MacTypes.h"

typedef FourCharCode AEEventClass;
typedef FourCharCode AEEventID;
typedef FourCharCode DescType;
typedef struct OpaqueAEDataStorageType** AEDataStorage;

struct AEDesc {
  DescType descriptorType;
  AEDataStorage dataHandle;
};
typedef AEDesc AppleEvent;
typedef AEDesc AEDescList;
typedef FourCharCode AEKeyword;

inline constexpr DescType typeNull = FourCC("null");
inline constexpr DescType typeAEList = FourCC("list");
inline constexpr DescType typeFSS = FourCC("fss ");
inline constexpr DescType typeWildCard = FourCC("****");

inline constexpr OSErr errAEDescNotFound = -1701;
inline constexpr OSErr errAEWrongDataType = -1703;

inline constexpr OSErr errAEEventNotHandled = -1708;
inline constexpr OSErr errAEHandlerNotFound = -1717;

typedef OSErr (*AEEventHandlerProcPtr)(const AppleEvent* theAppleEvent, AppleEvent* reply,
                                       SRefCon handlerRefcon);
// A record that outlives Reset, since callers make some procedures only once.
typedef struct OpaqueAEEventHandlerUPP* AEEventHandlerUPP;

AEEventHandlerUPP NewAEEventHandlerUPP(AEEventHandlerProcPtr userRoutine);
void DisposeAEEventHandlerUPP(AEEventHandlerUPP userUPP);
// A disposed procedure is misuse and answers errAEEventNotHandled without running.
OSErr InvokeAEEventHandlerUPP(const AppleEvent* theAppleEvent, AppleEvent* reply,
                              SRefCon handlerRefcon, AEEventHandlerUPP userUPP);

// Installing over an installed (class, ID) replaces it. The application and the system tables
// are separate; the application's is asked first.
OSErr AEInstallEventHandler(AEEventClass theAEEventClass, AEEventID theAEEventID,
                            AEEventHandlerUPP handler, SRefCon handlerRefcon, Boolean isSysHandler);
// Removing a handler that is not the installed one is misuse and gives errAEHandlerNotFound.
OSErr AERemoveEventHandler(AEEventClass theAEEventClass, AEEventID theAEEventID,
                           AEEventHandlerUPP handler, Boolean isSysHandler);

// The data handle points at a master pointer to the bytes, so callers may read them through it.
// Can be made to fail.
OSErr AECreateDesc(DescType typeCode, const void* dataPtr, Size dataSize, AEDesc* result);
// Leaves a null descriptor behind; a null data handle is fine, a disposed one is misuse.
OSErr AEDisposeDesc(AEDesc* theAEDesc);
// Copies at most maximumSize bytes of the list's item (from 1) and gives its whole size. A
// missing item gives errAEDescNotFound, another type than the desired one (or typeWildCard)
// errAECoercionFail. Can be made to fail.
OSErr AEGetNthPtr(const AEDescList* theAEDescList, long index, DescType desiredType,
                  AEKeyword* theAEKeyword, DescType* typeCode, void* dataPtr, Size maximumSize,
                  Size* actualSize);
