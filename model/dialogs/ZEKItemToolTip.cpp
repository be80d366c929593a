// Tool tips of items: the text, and the one tool-tip window that shows it.
#include <memory>
#include <utility>

#include "frame/Geometry.h"
#include "frame/ZEKContext.h"
#include "handles/Verify.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ToolTipOwner.h"
#include "model/dialogs/ToolTipText.h"
#include "model/dialogs/ToolTipTimers.h"
#include "model/dialogs/ToolTipWindowInit.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

constexpr int32_t kToolTipWindowID = 1010;
constexpr int32_t kToolTipWindowStyle = 6;
// Host option: tool tips are drawn with a frame, one pixel larger each way.
constexpr uint32_t kFramedToolTips = 0x1000;
// Item 1 of the window stays hidden; item 2 shows the tip.
constexpr int32_t kHiddenText = 1;
constexpr int32_t kTipText = 2;
constexpr ZEKRect kTextBounds{0, 0, 110, 1000};
// Below the mouse when the item does not place its tip itself.
constexpr int16_t kBelowMouse = 16;

ZEKDialog* ToolTipWindow() {
  return static_cast<ZEKDialog*>(ToolTipOwner::GetWindow());
}

// The window's own drawing framed by a one-pixel line.
void ToolTipWindowDraw(ZEKDialogRef window, ZEKDrawerRef drawerRef) {
  try {
    ZEKBase* dialog = ZEKSpace::VerifyDialogRef(window)->GetModelObject();
    ZEKDrawer* drawer = ZEKSpace::VerifyDrawerRef<ZEKDrawer>(drawerRef);
    if (dialog == nullptr) return;
    dialog->DefaultDraw(drawer);
    drawer->DrawRect(dialog->GetLocalRect());
  } catch (...) {
    // A tip drawn without its frame is still a tip.
  }
}

// The tool-tip window, made on first use; null when it cannot be made.
ZEKDialog* MakeToolTipWindow(const ZEKContext& context) {
  if (ZEKDialog* window = ToolTipWindow()) {
    if (ZEKItem* hidden = window->GetItem(kHiddenText)) hidden->Hide();
    return window;
  }
  try {
    ZEKDialog* window = ZEKDialog::Create(context.GetPluginRef(), nullptr, kToolTipWindowID,
                                          kToolTipWindowStyle, ToolTipWindowInit, 0, 0);
    if (window == nullptr) return nullptr;
    ToolTipOwner::SetWindow(window);
    if ((context.GetOptions() & kFramedToolTips) != 0) window->SetDrawProc(&ToolTipWindowDraw);
    // Without text statics the window stays empty.
    if (ZEKItem* hidden =
            window->CreateItem(kHiddenText, ZEKItemType::kTextStatic, kTextBounds, {}, 0, 0)) {
      hidden->Hide();
    }
    if (ZEKItem* tip =
            window->CreateItem(kTipText, ZEKItemType::kTextStatic, kTextBounds, {}, 0, 0)) {
      tip->SetTextItemFlag(true);
    }
  } catch (...) {
    // Whatever could be made is kept; a window that could not be made is tried again next time.
  }
  return ToolTipWindow();
}

}  // namespace

const ZEKString& ZEKItem::GetTipString() const {
  static const ZEKString noTip;
  return tipText_ != nullptr ? *tipText_ : noTip;
}

void ZEKItem::SetTipString(const ZEKString& text) {
  if (text.IsEmpty()) {
    tipText_.reset();
  } else {
    ZEKString tip = text;
    if (ZEKContext* context = ZEKContext::Get()) context->LocalizeString(GetPluginRef(), tip);
    PadToolTipText(tip);
    tipText_ = std::make_unique<ZEKString>(std::move(tip));
  }
  if (ToolTipOwner::GetItem() == this) {
    ShowToolTip(nullptr, false);
    return;
  }
  const ZEKTracker* tracker = GetCurrentTracker();
  ZEKVirtualBase* tracked = tracker != nullptr ? tracker->GetObject() : nullptr;
  if (tracked != nullptr && tracked->GetItem() == this && dialog_ != nullptr &&
      ZEKTracker::GetToolTipDialog() == dialog_) {
    ToolTipShowProc(GetRef(), 0);
  }
}

bool ZEKItem::IsToolTipActive() const {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr && context->AreToolTipsEnabled() && tipEnabled_;
}

void ZEKItem::ShowToolTip(const ZEKPoint* point, bool force) {
  if (ZEKBase* owner = ToolTipOwner::GetItem()) owner->HideToolTip();
  const ZEKContext* context = ZEKContext::Get();
  if (context == nullptr || !context->AreToolTipsEnabled() || !(tipEnabled_ || force) ||
      tipText_ == nullptr || tipText_->IsEmpty() || dialog_ == nullptr) {
    return;
  }
  // A modal dialog behind another window shows no tips.
  if (dialog_->IsModal() && !IsDialogWindowInFront()) return;
  ZEKDialog* window = MakeToolTipWindow(*context);
  if (window == nullptr) return;
  ZEKPoint size{};
  if (ZEKItem* tip = window->GetItem(kTipText)) {
    tip->Show(true);
    tip->SetText(*tipText_);
    tip->GetBestSize(size);
    window->Size(size.h, size.v);
  }
  if ((context->GetOptions() & kFramedToolTips) != 0) {
    size = ZEKGeometry::MakePoint(int32_t{size.h} + 1, int32_t{size.v} + 1);
  }
  PlaceToolTipWindow(*window, point, size);
  if (ZEKTracker* tracker = GetCurrentTracker()) tracker->SetToolTipDialog(dialog_);
  window->Show(true);
  ToolTipOwner::SetItem(this);
}

void ZEKItem::PlaceToolTipWindow(ZEKDialog& window, const ZEKPoint* point, ZEKPoint size) {
  ZEKPoint place{};
  const ZEKTracker* tracker = GetCurrentTracker();
  if (point != nullptr) {
    place = *point;
  } else if (tracker != nullptr && tracker->GetObject() != nullptr) {
    const ZEKPoint mouse = tracker->GetScreenPoint();
    place = mouse;
    PlaceToolTip(place, size);
    if (ZEKGeometry::PointsEqual(place, mouse)) {
      place = ZEKGeometry::MakePoint(place.h, int32_t{place.v} + kBelowMouse);
    }
  } else {
    place = ZEKGeometry::BottomLeft(GetBoundsRect());
    dialog_->LocalToScreenPoint(place);
  }
  window.Move(place.h, place.v);
}

void ZEKItem::HideToolTip() {
  if (ToolTipOwner::GetItem() != this) return;
  if (ZEKDialog* window = ToolTipWindow()) {
    window->Show(false);
    window->SetHiddenByHost(false);
    window->SetHiddenForSuspend(false);
  }
  ToolTipOwner::SetItem(nullptr);
}
