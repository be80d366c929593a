// Class, kind, attributes, reference constant and title.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cf/CFString.h"
#include "core/Arguments.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "encodings/Encodings.h"
#include "mac/MacErrors.h"
#include "window/WindowBounds.h"
#include "window/WindowFrames.h"
#include "window/WindowPorts.h"
#include "window/WindowRecord.h"

OSStatus GetWindowClass(WindowRef inWindow, WindowClass* outClass) {
  constexpr const char* kApi = "GetWindowClass";
  // The window is checked before the out pointer, so a bad window gives errInvalidWindowRef even
  // when outClass is missing too. On either error outClass is not written.
  const OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr) return errInvalidWindowRef;
  if (!core::Given(outClass, kApi)) return paramErr;
  *outClass = window->windowClass;
  return noErr;
}

OSStatus GetWindowAttributes(WindowRef inWindow, WindowAttributes* outAttributes) {
  constexpr const char* kApi = "GetWindowAttributes";
  // Same order as GetWindowClass: window first, then out pointer, and nothing is written on
  // failure.
  const OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr) return errInvalidWindowRef;
  if (!core::Given(outAttributes, kApi)) return paramErr;
  *outAttributes = window->attributes;
  return noErr;
}

// The frame follows: widgets, the grow box and a side title bar.
OSStatus ChangeWindowAttributes(WindowRef inWindow, WindowAttributes setTheseAttributes,
                                WindowAttributes clearTheseAttributes) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "ChangeWindowAttributes");
  if (window == nullptr) return errInvalidWindowRef;
  // Clearing comes after setting, so a bit named in both arguments ends up clear. With attributes
  // 0011, set 0100 and clear 0101 (binary), the union 0111 loses 0101 and leaves 0010.
  window->attributes = (window->attributes | setTheseAttributes) & ~clearTheseAttributes;
  // The redraw is forced because an attribute can change the look of the frame while its size
  // stays the same. False means the window was disposed on the way, and it must not be touched
  // after that.
  if (window::Reshape(*window, true)) window::UpdateVisibility();
  return noErr;
}

void SetWindowKind(WindowRef inWindow, SInt16 kind) {
  // There is no status to return, so a window that fails the check is left alone and the call does
  // nothing.
  if (OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "SetWindowKind")) {
    window->kind = kind;
  }
}

SInt16 GetWindowKind(WindowRef inWindow) {
  const OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "GetWindowKind");
  // An invalid window answers 0, which a caller cannot tell from a window whose kind is 0.
  return window == nullptr ? 0 : window->kind;
}

void SetWRefCon(WindowRef inWindow, SRefCon data) {
  if (OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "SetWRefCon")) {
    window->refCon = data;
  }
}

SRefCon GetWRefCon(WindowRef inWindow) {
  const OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "GetWRefCon");
  return window == nullptr ? 0 : window->refCon;
}

namespace {

// Takes over a reference to the title.
void AdoptTitle(OpaqueWindowPtr& window, CFStringRef title) {
  // The old title is released before the new one is stored, so the caller must already hold its
  // own reference to the new title. Otherwise setting the same string again could free it here.
  if (window.title != nullptr) CFRelease(window.title);
  window.title = title;
  // Counts each set, even when the text is the same as before.
  ++window.titleSets;
  // Drawing an invisible window's frame does nothing, so a title may be set before the window is
  // shown.
  window::DrawFrame(window);
}

}  // namespace

// Titles are immutable strings, so the window keeps a reference.
OSStatus SetWindowTitleWithCFString(WindowRef inWindow, CFStringRef inString) {
  constexpr const char* kApi = "SetWindowTitleWithCFString";
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr) return errInvalidWindowRef;
  // Checked before the retain, so the paramErr path has no reference to give back.
  if (core::VerifyAs<OpaqueCFString>(inString, kApi) == nullptr) return paramErr;
  // This reference is the one AdoptTitle takes over. It has to come first, because inString may be
  // the title the window already holds.
  CFRetain(inString);
  AdoptTitle(*window, inString);
  return noErr;
}

// Bytes the system encoding cannot map become U+FFFD rather than losing the title.
void SetWTitle(WindowRef window, ConstStr255Param title) {
  constexpr const char* kApi = "SetWTitle";
  OpaqueWindowPtr* record = window::VerifyWindow(window, kApi);
  if (record == nullptr || !core::Given(title, kApi)) return;
  // A Pascal string: byte 0 is the length and the text starts at byte 1. A length byte of 5
  // decodes bytes 1 to 5, and 0 gives an empty title, not a missing one.
  const std::u16string text =
      encodings::Decode(std::string_view(reinterpret_cast<const char*>(title + 1), title[0]),
                        static_cast<int32_t>(CFStringGetSystemEncoding()))
          .text;
  // The string is made here, so its first reference goes straight to the window and no CFRetain is
  // needed.
  AdoptTitle(*record, core::AddRecord(std::make_unique<OpaqueCFString>(
                          std::vector<UniChar>(text.begin(), text.end()))));
}

// A new reference the caller releases; an untitled window answers the empty string.
OSStatus CopyWindowTitleAsCFString(WindowRef inWindow, CFStringRef* outString) {
  constexpr const char* kApi = "CopyWindowTitleAsCFString";
  const OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr) return errInvalidWindowRef;
  // Checked before the title is retained, so a paramErr leaves no reference behind.
  if (!core::Given(outString, kApi)) return paramErr;
  *outString =
      window->title != nullptr ? static_cast<CFStringRef>(CFRetain(window->title)) : CFSTR("");
  return noErr;
}
