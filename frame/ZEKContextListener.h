#pragma once

#include <cstdint>

#include <kx/kx_abi.h>

#include "frame/NoCopy.h"

class ZEKContext;
class ZEKString;

// A layer above the frame that the global context tells of its lifecycle. Listeners are static
// objects that enlist when the module loads and delist when it unloads. The context tells them
// in rank order: the object model's, the toolkit back end's timers, the platform's, the
// toolkit's, then the toolkit back end's dialogs, at each of these points:
// - start-up: at the end of the context's initialisation, after the host values are read;
// - "ZEK Started": once before the started count rises (dialogs are placed on screen), then after
//   it and the floating windows' activation once for the palette layer (docks are arranged) and
//   once more (dialogs come back);
// - "ZEK Ending": after the palette layout is locked, once for the palette layer and once more
//   (dialogs leave the screen);
// - termination: after the host's access reference is given back and the unit names are freed;
// - a change of the default units of a kind, after the new units are stored;
// - a new interface language code, after it is stored;
// - the host's "About" message, with the about box's two texts.
class ZEKContextListener : public Tessel::NoCopy {
 public:
  enum class Rank : uint8_t { Model, ToolkitTimers, Platform, Toolkit, ToolkitDialogs };

  explicit ZEKContextListener(Rank rank);
  virtual ~ZEKContextListener();

  // A failure is answered once every listener has started.
  virtual KXErr OnContextStart(ZEKContext&) { return 0; }
  virtual void OnHostStarting(ZEKContext&) {}
  virtual void OnPalettesStarted(ZEKContext&) {}
  virtual void OnHostStarted(ZEKContext&) {}
  virtual void OnPalettesEnding(ZEKContext&) {}
  virtual void OnHostEnding(ZEKContext&) {}
  virtual void OnContextTerminate(ZEKContext&) {}
  // The default units of a kind (101 to 110) became other units.
  virtual void OnDefaultUnitsChanged(ZEKContext&, int32_t) {}
  virtual void OnLanguageChanged(ZEKContext&) {}
  virtual void OnShowAbout(ZEKContext&, const ZEKString&, const ZEKString&) {}

  // Each listener in rank order (equal ranks in the order they enlisted).
  template <typename Visit>
  static void ForEach(Visit visit) {
    for (ZEKContextListener* listener = first_; listener != nullptr; listener = listener->next_)
      visit(*listener);
  }

 private:
  static inline ZEKContextListener* first_ = nullptr;
  Rank rank_;
  ZEKContextListener* next_ = nullptr;
};
