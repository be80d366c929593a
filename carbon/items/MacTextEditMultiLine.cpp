// The multi-line text edit: wrapping, and on TextEdit the scroll bar item kept in step with the
// lines scrolled off the top.
#include "carbon/items/MacTextEditMultiLine.h"

#include <algorithm>

#include <mac/Events.h>

#include "carbon/items/TextEditDrawingState.h"
#include "carbon/items/TextItemProcessState.h"
#include "carbon/items/WindowPortDrawer.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/SystemBeep.h"
#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "handles/Verify.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawerSavers.h"

namespace {

constexpr const char* kScrollBarType = "ZEK Scrollbar Type";
constexpr int32_t kFirstChildID = 1;
constexpr int32_t kTextInset = 2;
constexpr uint32_t kDisabledFrameColor = 7;
constexpr uint16_t kEnterKey = 3;
constexpr uint16_t kReturnKey = 13;

// The first id from first upward that no item of the dialog has.
int32_t NextFreeChildID(ZEKDialog& dialog, int32_t first) {
  // With ids 1 and 2 taken and first at 1, the result is 3.
  int32_t id = first;
  while (dialog.GetItem(id) != nullptr)
    ++id;
  return id;
}

// A line height below one pixel counts as one.
int32_t LineHeight(const TERec& record) {
  return std::max<int32_t>(record.lineHeight, 1);
}

// The view keeps whole lines: its height is cut to a multiple of the line height, and at least
// one line.
void CutToWholeLines(Rect& view, int32_t lineHeight) {
  // The line height must not be 0; LineHeight sees to that. With top 10, bottom 60 and lines of
  // 16, 50 / 16 is 3 and the bottom becomes 58. A height of 10 gives 0 lines, so one is added and
  // the bottom becomes 26.
  const int32_t height = int32_t{view.bottom} - view.top;
  int32_t bottom = int32_t{view.top} + lineHeight * (height / lineHeight);
  if (bottom == view.top) bottom += lineHeight;
  view.bottom = ZEKGeometry::ClampToShort(bottom);
}

// The multi-line edit a scroll-bar procedure's handle belongs to, with the scroll bar itself.
struct ScrollBarOwner {
  ZEKItem* scrollBar = nullptr;
  MacTextEditMultiLine* edit = nullptr;
};

// Either pointer can be null: both when the handle has no model item, and only edit when the
// parent is not a multi-line edit. Callers have to test edit separately.
ScrollBarOwner OwnerOf(ZEKItemRef handle) {
  ZEKItem* scrollBar = ZEKSpace::VerifyItemRef(handle)->GetModelItem();
  if (scrollBar == nullptr) return {};
  return {scrollBar, dynamic_cast<MacTextEditMultiLine*>(scrollBar->GetParentItem())};
}

// Restores the record's click loop and the edit whose click runs, on every path.
class ClickLoopScope : public Tessel::NoCopy {
 public:
  // TextEdit hands a click loop only the record, so the edit is passed through currentClickEdit.
  // The previous edit and loop are read before they are replaced, which lets scopes nest.
  ClickLoopScope(MacTextEditMultiLine& edit, TEHandle record, TEClickLoopProcPtr proc)
      : record_(record),
        previousEdit_(TextItems().currentClickEdit),
        previousLoop_((*record)->clickLoop),
        loop_(NewTEClickLoopUPP(proc)) {
    TextItems().currentClickEdit = &edit;
    TESetClickLoop(loop_, record_);
  }
  ~ClickLoopScope() {
    // The old loop goes back into the record before the new one is disposed of, so the record
    // never points at a freed procedure.
    TESetClickLoop(previousLoop_, record_);
    DisposeTEClickLoopUPP(loop_);
    TextItems().currentClickEdit = previousEdit_;
  }

 private:
  TEHandle record_;
  MacTextEditMultiLine* previousEdit_;
  TEClickLoopUPP previousLoop_;
  TEClickLoopUPP loop_;
};

}  // namespace

MacTextEditMultiLine::MacTextEditMultiLine(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                           InitProc initProc, uintptr_t userData, uint32_t options)
    : MacTextEdit(dialog, id, bounds, initProc, userData, options) {
  SetMultiLine(true);
  SetItemType(IsReadOnly() ? kReadOnlyTypeName : kTypeName);
}

MacTextEditMultiLine::~MacTextEditMultiLine() {
  ZEKItem* scrollBar = GetScrollBar();
  if (scrollBar != nullptr && GetParentDialog()->ContainsItem(scrollBar)) {
    // A dying dialog deletes the scroll bar with its other items.
    scrollBar->Destroy();
  }
  // Cleared before BeginDestroy, so that from here on GetScrollBar answers null.
  scrollBar_ = nullptr;
  BeginDestroy();
}

void MacTextEditMultiLine::SplitRects(const ZEKRect& bounds, ZEKRect& scrollBar, ZEKRect& text) {
  // Bounds from 0 to 200 give a scroll bar from 184 to 200 and text from 0 to 185, sharing the
  // pixel column at 184.
  scrollBar = ZEKGeometry::MakeRect(int32_t{bounds.right} - kScrollBarWidth, bounds.top,
                                    bounds.right, bounds.bottom);
  text = ZEKGeometry::MakeRect(bounds.left, bounds.top, int32_t{bounds.right} - kScrollBarWidth + 1,
                               bounds.bottom);
}

void MacTextEditMultiLine::AdjustFrameOptions(TXNFrameOptions& options) const {
  MacTextEdit::AdjustFrameOptions(options);
  // On MLTE the engine brings its own vertical scroll bar, which is why DefaultInit makes no item
  // for it.
  options |= kTXNAlwaysWrapAtViewEdgeMask | kTXNWantVScrollBarMask;
}

void MacTextEditMultiLine::GetTextRect(Rect& destination, Rect& view) const {
  if (UsesMLTE()) {
    MacTextEdit::GetTextRect(destination, view);
    return;
  }
  ZEKRect scrollBar{};
  ZEKRect text{};
  SplitRects(GetBoundsRect(), scrollBar, text);
  Rect rect = ToMacRect(ZEKGeometry::InsetRect(text, kTextInset));
  // Before the record exists there is no line height to cut by, so the full inset rectangle is
  // returned. Destination and view come out equal, which stands for text scrolled to its top.
  if (GetTEHandle() != nullptr) CutToWholeLines(rect, LineHeight(Record()));
  destination = rect;
  view = rect;
}

int32_t MacTextEditMultiLine::GetLineCount() const {
  return Record().nLines;
}

int32_t MacTextEditMultiLine::GetVisibleLineCount() const {
  const TERec& record = Record();
  return (int32_t{record.viewRect.bottom} - record.viewRect.top) / LineHeight(record);
}

int32_t MacTextEditMultiLine::GetTopLine() const {
  const TERec& record = Record();
  return (int32_t{record.viewRect.top} - record.destRect.top) / LineHeight(record);
}

int32_t MacTextEditMultiLine::GetPageScrollLines() const {
  if (UsesMLTE()) return MacTextEdit::GetPageScrollLines();
  // One line of the old page stays in sight: 10 visible lines scroll by 9. A view of one line
  // still moves by 1.
  return std::max(GetVisibleLineCount() - 1, 1);
}

void MacTextEditMultiLine::ScrollText(int32_t line) {
  const int32_t top = GetTopLine();
  if (top == line) return;
  const TextEditDrawingState state(*this);
  TEScroll(0, ZEKGeometry::ClampToShort(LineHeight(Record()) * (top - line)), GetTEHandle());
}

void MacTextEditMultiLine::ScrollToLine(int32_t line) {
  if (UsesMLTE()) return;
  // The last possible top line still fills the view: 30 lines with 10 visible give 20, so a
  // request for 25 lands on 20. Text shorter than the view gives 0.
  const int32_t last = std::max(GetLineCount() - GetVisibleLineCount(), 0);
  line = std::clamp(line, 0, last);
  ScrollText(line);
  if (ZEKItem* scrollBar = GetScrollBar()) scrollBar->SetIntValue(line);
}

ZEKItem* MacTextEditMultiLine::GetScrollBar() const {
  // The plug-in may have destroyed it through its handle.
  return scrollBar_ != nullptr && IsAlive(scrollBar_, scrollBarHandle_) ? scrollBar_ : nullptr;
}

void MacTextEditMultiLine::UpdateScrollBar() {
  ZEKItem* scrollBar = GetScrollBar();
  if (scrollBar == nullptr) return;
  const int32_t lines = GetLineCount();
  const int32_t visible = GetVisibleLineCount();
  if (lines <= visible) {
    scrollBar->Enable(false);
    return;
  }
  scrollBar->Enable(true);
  // The maximum is set before the value, since the scroll bar clamps and a top line beyond the old
  // maximum would be cut. 30 lines with 10 visible give a maximum of 20.
  scrollBar->SetIntMax(lines - visible);
  scrollBar->SetIntValue(GetTopLine());
}

void MacTextEditMultiLine::MoveScrollBarBy(int32_t lines) {
  ZEKItem* scrollBar = GetScrollBar();
  if (scrollBar == nullptr || lines == 0) return;
  // The value is read back to see whether clamping left any movement. At 19 with a maximum of 20,
  // a move by 5 gives 20 and notifies; a second one changes nothing and sends nothing, so the text
  // stays put too.
  const int32_t before = scrollBar->GetIntValue();
  scrollBar->SetIntValue(before + lines);
  // The scroll bar clamps; its notify procedure scrolls the text.
  if (scrollBar->GetIntValue() != before) scrollBar->SendNotify(kIntermediateChangedNotifier);
}

// The common way by which scroll bar changes reach the text. It reads the scroll bar's present
// value instead of the notifier's kind, and ScrollText ignores a line that is already on top.
// Exceptions stop here instead of passing into the caller of the callback.
void MacTextEditMultiLine::ScrollBarNotifyProc(ZEKItemRef scrollBar, ZEKNotifierRef) {
  try {
    const ScrollBarOwner owner = OwnerOf(scrollBar);
    if (owner.edit == nullptr || owner.edit->UsesMLTE()) return;
    owner.edit->ScrollText(owner.scrollBar->GetIntValue());
  } catch (...) {
    // A scroll bar whose text cannot scroll stays where it is.
  }
}

void MacTextEditMultiLine::ScrollBarDrawProc(ZEKItemRef scrollBar, ZEKDrawerRef drawerRef) {
  try {
    const ScrollBarOwner owner = OwnerOf(scrollBar);
    if (owner.scrollBar == nullptr) return;
    ZEKDrawer* drawer = ZEKSpace::VerifyDrawerRef<ZEKDrawer>(drawerRef);
    owner.scrollBar->DefaultDraw(drawer);
    // The extra frame is only for an edit that is visible but disabled. A scroll bar without an
    // edit has had its default drawing by now and needs nothing more.
    if (owner.edit == nullptr || !owner.edit->IsVisible() || owner.edit->IsEnabled()) return;
    const ZEKDrawerStateSaver saved(*drawer);
    drawer->SetColor(kDisabledFrameColor);
    drawer->DrawRect(drawer->GetBoundsRect());
  } catch (...) {
    // A drawing that fails leaves the scroll bar as far as it got.
  }
}

// TEClick calls this repeatedly while the mouse button is down; true keeps the tracking going and
// false ends it. An exception becomes false, because it must not unwind through the toolbox.
Boolean MacTextEditMultiLine::ClickLoopProc(TEPtr) {
  try {
    MacTextEditMultiLine* edit = TextItems().currentClickEdit;
    if (edit == nullptr) return true;
    // Has to outlive the step below: GetMouse answers in the current port's coordinates, and those
    // are compared with the item's bounds.
    const MacDrawer port = MakeWindowPortDrawer(*edit);
    return edit->AutoScrollToMouse();
  } catch (...) {
    return false;
  }
}

// Each call moves at most one line, so holding the mouse outside scrolls steadily. A mouse exactly
// at the bottom coordinate already counts as below. The result is true even when nothing moved, so
// the click goes on.
bool MacTextEditMultiLine::AutoScrollToMouse() {
  Point mouse{};
  GetMouse(&mouse);
  const ZEKRect bounds = GetBoundsRect();
  if (mouse.v < bounds.top) {
    MoveScrollBarBy(-1);
  } else if (mouse.v >= bounds.bottom) {
    MoveScrollBarBy(1);
  }
  return true;
}

// The base sets the edit up first, since the layout and line counts used here need its record. A
// missing dialog and a scroll bar that could not be created end in the same error.
KXErr MacTextEditMultiLine::DefaultInit() {
  const KXErr result = MacTextEdit::DefaultInit();
  if (result != 0 || UsesMLTE()) return result;
  ZEKRect bar{};
  ZEKRect text{};
  SplitRects(GetBoundsRect(), bar, text);
  ZEKDialog* dialog = GetParentDialog();
  ZEKItem* scrollBar = dialog != nullptr
                           ? dialog->CreateItem(NextFreeChildID(*dialog, kFirstChildID),
                                                kScrollBarType, bar, {}, 0, 0)
                           : nullptr;
  if (scrollBar == nullptr) return kErrListOutOfMemory;
  scrollBar_ = scrollBar;
  // The handle is kept beside the pointer so that GetScrollBar can tell a live scroll bar from one
  // destroyed in the meantime.
  scrollBarHandle_ = scrollBar->GetRef();
  scrollBar->SetDrawProc(&ScrollBarDrawProc);
  scrollBar->SetNotifyProc(&ScrollBarNotifyProc);
  // OwnerOf finds the edit through this link; without it the notify procedure would scroll
  // nothing.
  scrollBar->SetParentItem(this);
  // The value counts the lines above the view: none is the least.
  scrollBar->SetIntMin(0);
  scrollBar->SetSmallIncrement(1.0f);
  scrollBar->SetLargeIncrement(static_cast<float>(GetPageScrollLines()));
  UpdateScrollBar();
  return 0;
}

void MacTextEditMultiLine::SetText(const ZEKString& text) {
  MacTextEdit::SetText(text);
  ZEKItem* scrollBar = GetScrollBar();
  if (scrollBar == nullptr) return;
  if (scrollBar->GetIntValue() != 0) {
    scrollBar->SetIntValue(0);
    scrollBar->SendNotify(kIntermediateChangedNotifier);
  }
  UpdateScrollBar();
}

void MacTextEditMultiLine::SetSelectionRange(int32_t start, int32_t end) {
  const TextEditDrawingState state(*this);
  if (!UsesMLTE() && start <= end) {
    const TERec& record = Record();
    const Point point = TEGetPoint(ZEKGeometry::ClampToShort(end), GetTEHandle());
    // Positive when the end of the selection lies below the view; it is then brought up by whole
    // lines, rounded upward. At 30 pixels below with lines of 16, (30 + 15) / 16 gives 2 lines.
    const int32_t below = int32_t{point.v} - record.viewRect.bottom;
    if (below > 0) {
      const int32_t lineHeight = LineHeight(record);
      MoveScrollBarBy((below + lineHeight - 1) / lineHeight);
    }
  }
  MacTextEdit::SetSelectionRange(start, end);
}

void MacTextEditMultiLine::SetBoundsRect(const ZEKRect& rect) {
  MacTextEdit::SetBoundsRect(rect);
  ZEKItem* scrollBar = GetScrollBar();
  if (scrollBar == nullptr) return;
  ZEKRect bar{};
  ZEKRect text{};
  // The same split is used by GetTextRect, so text and scroll bar keep their overlap after a move
  // or resize.
  SplitRects(rect, bar, text);
  scrollBar->SetBoundsRect(bar);
}

// MacTextEdit::Show(false) also arrives here when it deactivates the edit, so hiding refreshes the
// edit commands too.
int32_t MacTextEditMultiLine::Activate(bool on) {
  const int32_t result = SetTextFocus(on, false);
  RefreshEditCommands();
  return result;
}

void MacTextEditMultiLine::Show(bool show) {
  MacTextEdit::Show(show);
  if (ZEKItem* scrollBar = GetScrollBar()) scrollBar->Show(show);
}

void MacTextEditMultiLine::Enable(bool enable) {
  if (enable == IsEnabled()) return;
  ZEKBase::Enable(enable);
  ZEKItem* scrollBar = GetScrollBar();
  if (scrollBar == nullptr) return;
  // An enabled edit whose lines all show keeps its scroll bar off.
  scrollBar->Enable(enable && GetVisibleLineCount() < GetLineCount());
}

bool MacTextEditMultiLine::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr || !tracker->TestAction(TrackerAction::kCharacter)) {
    return MacTextEdit::DefaultTrack(tracker);
  }
  bool handled = false;
  {
    const TextEditDrawingState state(*this);
    const uint16_t key = tracker->GetVirtualKey();
    const bool lineBreak = tracker->GetCharacter() != 0 && (key == kReturnKey || key == kEnterKey);
    // A line break at the length limit is consumed with a beep and never reaches the base. Other
    // characters, and everything typed into a read-only edit, are left to the base to judge.
    if (!IsReadOnly() && lineBreak &&
        static_cast<int64_t>(GetText().Length()) >= GetMaxTextLength()) {
      Beep();
      handled = true;
    } else {
      handled = MacTextEdit::DefaultTrack(tracker);
    }
  }
  // A key can add or remove lines, so range, value and enabling are brought up to date after each
  // character. MLTE is left out because its engine runs its own scroll bar.
  if (!UsesMLTE()) UpdateScrollBar();
  return handled;
}

void MacTextEditMultiLine::DoTextClick(Point point, bool extend) {
  if (UsesMLTE()) {
    MacTextEdit::DoTextClick(point, extend);
    return;
  }
  Record();
  // TEClick returns only when the mouse button is released, so the scope covers the whole drag and
  // automatic scrolling works throughout.
  const ClickLoopScope scope(*this, GetTEHandle(), &ClickLoopProc);
  TEClick(point, extend, GetTEHandle());
}
