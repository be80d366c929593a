// The kinds of opaque reference the stand-in hands out; each kind has its own registry.
#pragma once

#include <cstddef>
#include <string_view>

// The one list of kinds: the enumeration, the count and the names are generated from it.
#define SIM_OBJECT_KINDS(KIND) \
  SIM_CF_KINDS(KIND)           \
  SIM_QUICKDRAW_KINDS(KIND)    \
  SIM_EVENT_KINDS(KIND)        \
  SIM_WINDOW_KINDS(KIND)       \
  SIM_SYSTEM_KINDS(KIND)       \
  SIM_DIALOG_KINDS(KIND)

// Core Foundation's strings, booleans and containers.
#define SIM_CF_KINDS(KIND) KIND(CFString) KIND(CFBoolean) KIND(CFArray) KIND(CFDictionary)
// QuickDraw and Appearance.
#define SIM_QUICKDRAW_KINDS(KIND) \
  KIND(Port)                      \
  KIND(GWorld)                    \
  KIND(PixMap)                    \
  KIND(GDevice)                   \
  KIND(Region)                    \
  KIND(PixPat)                    \
  KIND(Cursor) KIND(ThemeDrawingState) KIND(Collection) KIND(Polygon) KIND(WindowPort) KIND(CIcon)
// Carbon events: loops, timers, targets, handlers and their procedures.
#define SIM_EVENT_KINDS(KIND) \
  KIND(EventLoop)             \
  KIND(EventLoopTimer)        \
  KIND(EventLoopTimerUPP)     \
  KIND(EventTarget) KIND(EventHandler) KIND(EventHandlerUPP) KIND(Event) KIND(ToolboxObjectClass)
// Windows, their groups, controls, control actions, menus and MLTE's text objects.
#define SIM_WINDOW_KINDS(KIND) \
  KIND(Window) KIND(WindowGroup) KIND(Control) KIND(ControlActionUPP) KIND(Menu) KIND(TXNObject)
// Memory, Apple events, Core Foundation URLs and bundles, icons, the clipboard, TextEdit and Core
// Graphics' providers, images and contexts.
#define SIM_SYSTEM_KINDS(KIND) \
  KIND(Handle)                 \
  KIND(Ptr)                    \
  KIND(AEEventHandlerUPP)      \
  KIND(AEDesc)                 \
  KIND(CFURL)                  \
  KIND(CFBundle)               \
  KIND(IconRef)                \
  KIND(IconSuite)              \
  KIND(Scrap) KIND(TERecord) KIND(TEClickLoopUPP) KIND(CGDataProvider) KIND(CGImage) KIND(CGContext)

// The standard alerts and their filter procedures; Navigation's procedures; drags and theirs.
#define SIM_DIALOG_KINDS(KIND)                                               \
  KIND(Dialog) KIND(ModalFilterUPP) KIND(NavEventUPP) KIND(NavObjectFilterUPP) \
  KIND(Drag) KIND(DragInputUPP) KIND(DragTrackingHandlerUPP)

namespace sim {

enum class ObjectKind : unsigned char {
#define SIM_OBJECT_KIND_ENUMERATOR(name) name,
  SIM_OBJECT_KINDS(SIM_OBJECT_KIND_ENUMERATOR)
#undef SIM_OBJECT_KIND_ENUMERATOR
};

#define SIM_OBJECT_KIND_ONE(name) +1
inline constexpr std::size_t kObjectKindCount = 0 SIM_OBJECT_KINDS(SIM_OBJECT_KIND_ONE);
#undef SIM_OBJECT_KIND_ONE

std::string_view KindName(ObjectKind kind);

}  // namespace sim
