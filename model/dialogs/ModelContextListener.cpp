// The object model's part of the context's lifecycle: its dialogs leave the screen at "ZEK
// Ending" and come back at "ZEK Started"; its timers go when the context terminates; known
// values of a kind whose default units change show again in the new units; a new language has
// the dialogs that ask for it read their resources again; the host's "About" shows the internal
// about box.
#include "frame/ZEKContext.h"
#include "frame/ZEKContextListener.h"
#include "model/dialogs/AboutDialogs.h"
#include "model/dialogs/CustomDialogResource.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"

namespace {

void ForEachDialog(auto action) {
  ZEKDialogList::Global().ForEach(action);
}

// Every known item of the units kind in a visible dialog, from the first item on.
void ReshowItemsOfUnitsKind(int32_t kind) {
  ForEachDialog([kind](ZEKDialog& dialog) {
    if (!dialog.IsVisible()) return;
    ZEKItem* item = dialog.GetItemAfter(nullptr);
    while (item != nullptr) {
      if (item->GetUnits() == kind && item->IsKnown()) {
        const ZEKSpace::CallbackTarget* handle = item->GetRef();
        item->ReshowKnownValue();
        // A procedure it notified may have taken the item away.
        if (!ZEKItem::IsAlive(item, handle)) return;
      }
      item = dialog.GetItemAfter(item);
    }
  });
}

class ModelContextListener final : public ZEKContextListener {
 public:
  ModelContextListener() : ZEKContextListener(Rank::Model) {}

  void OnHostStarting(ZEKContext&) override {
    ForEachDialog([](ZEKDialog& dialog) { dialog.PlaceOnScreen(false); });
  }

  void OnHostStarted(ZEKContext& context) override {
    if (!context.ArePalettesShown()) return;
    ForEachDialog([](ZEKDialog& dialog) {
      if (dialog.WasVisibleAtEnding()) dialog.Show(true);
    });
  }

  void OnHostEnding(ZEKContext&) override {
    ForEachDialog([](ZEKDialog& dialog) { dialog.SetVisibleAtEnding(dialog.IsVisible()); });
    ForEachDialog([](ZEKDialog& dialog) {
      if (dialog.IsVisible()) dialog.Hide();
    });
  }

  void OnContextTerminate(ZEKContext&) override { TimerTable::Clear(); }

  void OnDefaultUnitsChanged(ZEKContext&, int32_t kind) override { ReshowItemsOfUnitsKind(kind); }

  void OnLanguageChanged(ZEKContext&) override { ReloadResourceDialogs(); }

  void OnShowAbout(ZEKContext&, const ZEKString& text1, const ZEKString& text2) override {
    ShowInternalAboutDialog(0, text1, text2);
  }
};

ModelContextListener gModelContextListener;

}  // namespace
