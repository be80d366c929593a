#pragma once

#include <vector>

#include "frame/InstalledService.h"

class ZEKDialog;

// How the palette layer groups palette windows, as the object model sees it: the model keeps
// the group names and position codes, the platform side owns the windows' palette records and
// installs this for the module's life. Every operation does nothing for a dialog whose window is
// not a palette with a record; platform failures throw.
class ZEKPaletteArrangement : public Tessel::InstalledService<ZEKPaletteArrangement> {
 public:
  // A member of a tab group: its dialog (null for a window without one) and its front flag.
  struct TabMember {
    ZEKDialog* dialog;
    bool front;
  };
  using TabGroup = std::vector<TabMember>;
  // A dock top to bottom, each tab group in tab order.
  using Dock = std::vector<TabGroup>;

  virtual ~ZEKPaletteArrangement() = default;

  // The dock the dialog's window is in; empty when the window has no palette record.
  virtual Dock GetDock(const ZEKDialog& dialog) = 0;
  // Takes the window out of its tab group and dock, unless it already heads its dock alone
  // (leading flag set, no tab group below, no other tab).
  virtual void SeparateFromArrangement(ZEKDialog& dialog) = 0;
  // The window joins the target's tab group as its last tab.
  virtual void AddAsTab(ZEKDialog& dialog, ZEKDialog& target, bool makeFront, bool quiet) = 0;
  // The window joins the member's tab group at its head, or just after the member.
  virtual void InsertTab(ZEKDialog& dialog, ZEKDialog& member, bool atHead, bool makeFront) = 0;
  // The window's tab group becomes the top group of the target's dock.
  virtual void DockAtHead(ZEKDialog& dialog, ZEKDialog& target) = 0;
  // The window's tab group joins the target's dock just below the target's tab group, or at the
  // end of the dock with append; quietly (no renewal, no activation, no redirect).
  virtual void DockBelow(ZEKDialog& dialog, ZEKDialog& target, bool append) = 0;
  // Shows or hides the whole dock of the window.
  virtual void ShowHideGroup(ZEKDialog& dialog, bool show) = 0;
  // Every member of the dialog's dock takes the group name (its own dialog name for null) and
  // the code its place gives; nothing while the context's palette layout is locked.
  virtual void RenumberDock(ZEKDialog& dialog, const char* groupName) = 0;
  // Shows the palettes the host hid: one palette suspension level less.
  virtual void ShowHostHiddenPalettes() = 0;
};
