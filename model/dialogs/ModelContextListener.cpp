// The object model's part of the context's lifecycle: its dialogs leave the screen at "ZEK
// Ending" and come back at "ZEK Started"; its timers go when the context terminates.
#include "frame/ZEKContext.h"
#include "frame/ZEKContextListener.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

void ForEachDialog(auto action) {
  ZEKDialogList::Global().ForEach(action);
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
};

ModelContextListener gModelContextListener;

}  // namespace
