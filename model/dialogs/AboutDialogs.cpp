// The about boxes: dialog 1003 run modally, either with two texts and the dialog manager's note,
// or with a title and a body laid out from its escapes.
#include "model/dialogs/AboutDialogs.h"

#include <memory>

#include "frame/ErrorBoundary.h"
#include "frame/Geometry.h"
#include "frame/NoCopy.h"
#include "frame/ZEKContext.h"
#include "handles/Verify.h"
#include "model/dialogs/AboutBodyText.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ModelDialogRef.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKModalRunner.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/drawing/ZEKDrawerMaker.h"

namespace {

constexpr const char* kDialogName = "ZEKInternalAboutDialog";
constexpr int32_t kDialogID = 1003;
constexpr int32_t kDialogStyle = 0;
constexpr int32_t kOKItem = 1;
constexpr int32_t kTextAItem = 2;
constexpr int32_t kTextBItem = 3;
constexpr int32_t kNoteItem = 4;
// The dialog manager's note: string 3 of its own list 4400.
constexpr int32_t kNoteList = -4400;
constexpr int32_t kNoteIndex = 3;

// The user data of both boxes.
struct AboutRecord {
  // The strings are borrowed: they and the record belong to the Show call, which has to stay on
  // the stack for as long as the box runs.
  uintptr_t value;
  const ZEKString* a;
  const ZEKString* b;
};

// Valid only for a dialog started by RunAboutBox, which passes the record's address as user data;
// any other dialog's user data would be read as a record here.
const AboutRecord& RecordOf(const ZEKDialog& dialog) {
  return *reinterpret_cast<const AboutRecord*>(dialog.GetUserData());
}

void SetItemText(ZEKDialog& dialog, int32_t id, const ZEKString& text) {
  if (ZEKItem* item = dialog.GetItem(id)) item->SetText(text);
}

void ActivateOK(ZEKDialog& dialog) {
  if (ZEKItem* ok = dialog.GetItem(kOKItem)) ok->Activate(true);
}

KXErr AboutDialogInitProc(ZEKDialogRef ref) {
  return Tessel::ReturnErrorCode([ref] {
    ZEKDialog& dialog = ModelDialogOf(ref);
    const AboutRecord& record = RecordOf(dialog);
    SetItemText(dialog, kTextAItem, *record.a);
    SetItemText(dialog, kTextBItem, *record.b);
    ZEKString note;
    // Without a context the note stays empty, and item 4 is still set to it.
    if (ZEKContext* context = ZEKContext::Get()) {
      context->GetIndexString(context->GetPluginRef(), kNoteList, kNoteIndex, note);
    }
    SetItemText(dialog, kNoteItem, note);
    ActivateOK(dialog);
  });
}

// Ends the run of the box the item is in as its first item would.
void EndWithOK(ZEKItemRef ref) {
  ZEKItem* item = ZEKSpace::VerifyItemRef(ref)->GetModelItem();
  if (item != nullptr && item->GetParentDialog() != nullptr) {
    item->GetParentDialog()->EndModal(kOKItem, false);
  }
}

void AboutNotifyProc(ZEKItemRef ref, ZEKNotifierRef) {
  try {
    EndWithOK(ref);
  } catch (...) {
    // The box stays open; its other items still end it.
  }
}

unsigned char AboutTrackProc(ZEKItemRef ref, ZEKTrackerRef trackerRef) {
  // Other actions than the mouse-up leave the box open. Exceptions stop here, as the procedure has
  // no error code to return them in.
  try {
    if (ZEKSpace::VerifyTrackerRef<ZEKTracker>(trackerRef)->GetAction() ==
        TrackerAction::kMouseUp) {
      EndWithOK(ref);
    }
  } catch (...) {
    // As above.
  }
  return false;
}

// New items take the justification while this lives; the context's defaults come back after.
class ItemJustificationScope : public Tessel::NoCopy {
 public:
  ItemJustificationScope(ZEKContext* context, int32_t justification)
      : context_(context),
        saved_(context != nullptr ? context->GetItemDefaults() : ZEKItemDefaults{}) {
    if (context_ == nullptr) return;
    // A copy of all the defaults is changed in one field, so new items keep the other settings.
    ZEKItemDefaults defaults = saved_;
    defaults.justification = justification;
    context_->SetItemDefaults(defaults);
  }
  // Puts back the whole saved set, so other changes made to the defaults during the scope are
  // undone too. Without a context neither end does anything.
  ~ItemJustificationScope() {
    if (context_ != nullptr) context_->SetItemDefaults(saved_);
  }

 private:
  ZEKContext* context_;
  ZEKItemDefaults saved_;
};

// Ascent, descent and leading of the dialog's font.
int32_t LineHeightOf(ZEKDialog& dialog) {
  ZEKDrawerMaker& maker = ZEKDrawerMaker::Get();
  const std::unique_ptr<ZEKDrawer> drawer(maker.Create(maker.GetWindowPort(dialog.GetWindowRef()),
                                                       dialog.GetLocalRect(), dialog.GetFont(),
                                                       dialog.IsRomanInputForced()));
  ZEKFontMetrics metrics{};
  drawer->GetFontMetrics(metrics);
  // Summed from the parts because the metrics' height leaves out the leading: 12 + 3 + 2 gives 17,
  // where height would say 15.
  return metrics.ascent + metrics.descent + metrics.leading;
}

// The item of the id gives way to a new one of the type; the old bounds, or none without an old
// item, are handed to bounds to make the new ones.
template <typename Bounds>
ZEKItem* ReplaceItem(ZEKDialog& dialog, int32_t id, const char* type, Bounds bounds) {
  ZEKRect old = ZEKGeometry::ZeroRect();
  ZEKString text;
  // Bounds and text are copied out before the item is destroyed, since the pointer must not be
  // used afterwards.
  if (ZEKItem* item = dialog.GetItem(id)) {
    old = item->GetBoundsRect();
    text = item->GetText();
    dialog.DestroyItemObject(item);
  }
  ZEKItem* item = dialog.CreateItem(id, type, bounds(old), {}, 0, 0);
  if (item != nullptr) item->SetText(text);
  return item;
}

// Lays the box out from the scanned body in a fixed order: the text item gets its height from the
// line count, the dialog is sized to the text, then the button moves along and the click area
// takes the final size.
KXErr AboutTextInitProc(ZEKDialogRef ref) {
  return Tessel::ReturnErrorCode([ref] {
    ZEKDialog& dialog = ModelDialogOf(ref);
    const AboutRecord& record = RecordOf(dialog);
    const AboutBodyText body = ScanAboutBody(*record.a);
    const int32_t lineHeight = LineHeightOf(dialog);
    // Taken before the dialog is resized, as the button's shift is measured against this old
    // height.
    const ZEKRect frame = dialog.GetLocalRect();

    ZEKRect textBounds = ZEKGeometry::ZeroRect();
    {
      // The scope covers only the text item; the button and the click area below are made with the
      // restored defaults.
      const ItemJustificationScope justified(ZEKContext::Get(), body.justification);
      ZEKItem* text = ReplaceItem(dialog, kTextAItem, ZEKItemType::kTextStatic, [&](ZEKRect r) {
        // With top 10 and 3 lines of 16 the bottom is 58. The sum is 64-bit, so a large line
        // height can't overflow before MakeRect gets it.
        return ZEKGeometry::MakeRect(r.left, r.top, r.right,
                                     int64_t{r.top} + int64_t{body.lines} * lineHeight);
      });
      if (text != nullptr) {
        // Replaces the old item's text, which ReplaceItem has just carried over.
        text->SetText(ZEKString(body.text.c_str(), body.script));
        text->SetNotifyProc(AboutNotifyProc);
        textBounds = text->GetBoundsRect();
      }
    }

    // One line height is left below the text: bottom 58 and lines of 16 give 74, and a frame 60
    // high makes moved 14. Clamping first keeps the cast to int16_t lossless and moved equal to
    // the height change asked for. If no text item was made, the bottom counts as 0.
    const int32_t height = ZEKGeometry::ClampToShort(int64_t{textBounds.bottom} + lineHeight);
    const int32_t moved = height - ZEKGeometry::RectHeight(frame);
    dialog.Size(static_cast<int16_t>(ZEKGeometry::RectWidth(frame)), static_cast<int16_t>(height));

    ReplaceItem(dialog, kTextBItem, ZEKItemType::kTextPushButton, [moved](ZEKRect r) {
      return ZEKGeometry::MakeRect(r.left, int64_t{r.top} + moved, r.right,
                                   int64_t{r.bottom} + moved);
    });
    dialog.SetCancelItemID(kTextBItem);
    // Read again after the resize, so that the click area covers the new size and not the old
    // frame.
    const ZEKRect whole = dialog.GetLocalRect();
    if (ZEKItem* anywhere = ReplaceItem(dialog, kNoteItem, ZEKItemType::kUser,
                                        [whole](ZEKRect) { return whole; })) {
      anywhere->SetTrackProc(AboutTrackProc);
    }

    dialog.SetText(*record.b);
    ActivateOK(dialog);
  });
}

void RunAboutBox(ZEKBase::InitProc init, const AboutRecord& record) {
  ZEKContext* context = ZEKContext::Get();
  // Without a context no box is shown, and the caller isn't told.
  if (context == nullptr) return;
  ZEKModalRunner::Get().RunModal(context->GetPluginRef(), kDialogName, kDialogID, kDialogStyle,
                                 init, reinterpret_cast<uintptr_t>(&record), 0);
}

}  // namespace

void ShowInternalAboutDialog(uintptr_t value, const ZEKString& textA, const ZEKString& textB) {
  const AboutRecord record{value, &textA, &textB};
  RunAboutBox(AboutDialogInitProc, record);
}

void ShowAboutTextDialog(const ZEKString& title, const ZEKString& body) {
  // The body goes first and the title second, the reverse of the parameters, because
  // AboutTextInitProc scans a and sets b as the dialog's text.
  const AboutRecord record{0, &body, &title};
  RunAboutBox(AboutTextInitProc, record);
}
