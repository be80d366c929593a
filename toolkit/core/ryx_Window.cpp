/*
 * Runs a toolkit window: geometry, text and drawing go on to the platform part, while the content
 * pane and the keyboard focus are kept here. The focus chain is a flat list of the item tree,
 * marked stale by InvalidateFocusChain and rebuilt when next needed. MoveFocus walks it and lets
 * FindNextFocusCandidate choose each stop. A focus change may end in the window's deletion, so
 * MoveFocus and the showing path of SetVisible watch its lifetime.
 */
#include "toolkit/core/ryx_Window.h"

#include <vector>

#include "frame/PlatformWindowClosing.h"
#include "toolkit/core/ryx_FocusRoles.h"
#include "toolkit/core/ryx_Item.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_Pane.h"

namespace RYX {

namespace {

void Step(FocusChain::CyclicIterator& it, bool forward) {
  if (forward) {
    ++it;
  } else {
    --it;
  }
}

// Raises a flag for a block and lowers it after, unless its window died meanwhile.
class FlagScope : public Tessel::NoCopy {
 public:
  FlagScope(bool& flag, Lifetime& lifetime) : flag_(flag), alive_(lifetime) { flag_ = true; }
  ~FlagScope() {
    // The flag is a member of the window, so writing it after the window's death would touch freed
    // memory.
    if (alive_.IsAlive()) flag_ = false;
  }
  bool IsAlive() const { return alive_.IsAlive(); }

 private:
  bool& flag_;
  LifeGuard alive_;
};

}  // namespace

Window::Window(ID style, bool resizable, bool closeBox, uint32_t /*reserved*/)
    : imp_(WindowImp::Create(style, resizable, closeBox)) {
  // Until the owner is set, the platform part's DispatchEvent consumes nothing.
  imp_->SetOwner(this);
  contentPane_ = CreateContentPane();
  contentPane_->SetWindow(this);
}

Window::~Window() {
  // Set first, so that IsBeingDestroyed already answers true while the input is reverted and the
  // destroy event runs.
  destroying_ = true;
  try {
    RevertFocusedInput();
  } catch (...) {
    // Destruction goes on whatever the text did.
  }
  imp_->SendDestroyEvent();
  focusChain_.Clear();
  // From here on InvalidateFocusChain and RebuildFocusChain do nothing, so dying items cannot get
  // back into the chain.
  automaticChain_ = false;
  // After its destroy event, while the platform window still stands.
  TellPlatformWindowClosing(imp_->GetWindowRef());
  // The pane goes before the platform part because ForgetItem still uses imp_. reset() nulls the
  // pointer before it deletes, so a ForgetItem for the pane itself finds no match here.
  contentPane_.reset();
  imp_.reset();
}

std::unique_ptr<Pane> Window::CreateContentPane() {
  Rect content;
  imp_->GetRect(Keys::RectWindowContentBounds(), content);
  // Moves the rectangle to the origin: top 40, left 10, bottom 340, right 410 becomes 0, 0, 300,
  // 400.
  const Rect origin{0, 0, static_cast<int16_t>(content.bottom - content.top),
                    static_cast<int16_t>(content.right - content.left)};
  return std::make_unique<Pane>(imp_->GetWindowRef(), origin);
}

std::unique_ptr<Pane> Window::DetachContentPane() {
  // Built before the old pane is let go, so if this throws the window keeps the pane it had.
  std::unique_ptr<Pane> fresh = CreateContentPane();
  fresh->SetWindow(this);
  std::unique_ptr<Pane> old = std::move(contentPane_);
  contentPane_ = std::move(fresh);
  return old;
}

void Window::UpdateContentPaneBounds() {
  if (contentPane_ == nullptr) return;
  Rect content;
  imp_->GetRect(Keys::RectWindowContentBounds(), content);
  contentPane_->SetContentSize(content);
}

// The content pane is released, not reset: its destruction is already running, and a reset would
// delete it a second time.
void Window::ForgetItem(Item* item) noexcept {
  if (defaultButton_ == item) defaultButton_ = nullptr;
  if (cancelButton_ == item) cancelButton_ = nullptr;
  // Someone destroyed the content pane itself.
  if (contentPane_.get() == item) static_cast<void>(contentPane_.release());
  focusChain_.RemoveItem(item);
  imp_->ForgetItem(item);
}

void Window::SetRect(ID key, const Rect& rect) {
  imp_->SetRect(key, rect);
  UpdateContentPaneBounds();
}

void Window::SetText(ID key, const WideString& text) {
  imp_->SetText(key, text);
}

void Window::SetFontStyle(uint32_t index) {
  imp_->SetFontStyle(index);
}

void Window::GetRect(ID key, Rect& rect) const {
  imp_->GetRect(key, rect);
}

bool Window::HasRect(ID key) const {
  return imp_->HasRect(key);
}

void Window::GetText(ID key, WideString& text) const {
  imp_->GetText(key, text);
}

bool Window::HasText(ID key) const {
  return imp_->HasText(key);
}

bool Window::IsVisible() const {
  return imp_->IsVisible();
}

void Window::Invalidate() {
  imp_->Invalidate();
}

void Window::InvalidateRect(const Rect& rect) {
  imp_->InvalidateRect(rect);
}

void Window::Redraw() {
  imp_->Redraw();
}

void Window::SetTitle(const WideString& title) {
  imp_->SetTitle(title);
}

void Window::LocalToGlobal(Point& point) const {
  imp_->LocalToGlobal(point);
}

void Window::GlobalToLocal(Point& point) const {
  imp_->GlobalToLocal(point);
}

void Window::SetMinimumHeight(int32_t height) {
  imp_->SetMinimumHeight(height);
}

void Window::SetMinimumWidth(int32_t width) {
  imp_->SetMinimumWidth(width);
}

int32_t Window::GetMinimumHeight() const {
  return imp_->GetMinimumHeight();
}

int32_t Window::GetMinimumWidth() const {
  return imp_->GetMinimumWidth();
}

void Window::SetDefaultButton(Item* item) {
  // The button is held both here and in the platform part, so ForgetItem has to clear both.
  defaultButton_ = item;
  imp_->SetDefaultButton(item);
}

void Window::SetCancelButton(Item* item) {
  cancelButton_ = item;
  imp_->SetCancelButton(item);
}

bool Window::FocusHasInvalidInput() {
  return contentPane_ != nullptr && contentPane_->FocusHasInvalidInput();
}

void Window::RevertFocusedInput() {
  if (contentPane_ != nullptr) contentPane_->RevertFocusedInput();
}

uint8_t Window::SetVisible(bool visible) {
  if (!visible) {
    // Refuses before anything has changed, so the window stays visible with its focus in place.
    if (FocusHasInvalidInput()) return 1;
    if (Item* current = focusChain_.GetCurrentItem()) current->SetFocus(false);
    focusChain_.SetCurrentItem(nullptr);
  } else {
    // With no current item, MoveFocus does not start from where the focus was when the window was
    // last hidden.
    focusChain_.SetCurrentItem(nullptr);
    LifeGuard alive(GetLifetime());
    // The result is ignored: the window is shown even if no item takes the focus. If the window
    // died in the call, imp_ must not be touched any more.
    MoveFocus(true);
    if (!alive.IsAlive()) return 0;
  }
  return imp_->SetVisible(visible);
}

FocusChain& Window::GetFocusChain(bool rebuild) {
  if (rebuild) RebuildFocusChain();
  return focusChain_;
}

void Window::RebuildFocusChain() {
  if (!automaticChain_ || chainUpToDate_) return;
  // Put back after the rebuild, so the focus keeps its item in the new order.
  Item* const remembered = focusChain_.GetCurrentItem();
  chainUpToDate_ = true;
  focusChain_.Clear();
  if (contentPane_ != nullptr) {
    // Pre-order, children in their order, without recursion.
    std::vector<Item*> pending{contentPane_.get()};
    while (!pending.empty()) {
      Item* item = pending.back();
      pending.pop_back();
      focusChain_.AddItem(item);
      // Pushed last to first, so the first child is popped next. For a pane with children A and B,
      // where A has a child C, the order is pane, A, C, B.
      for (auto child = item->EndChildren(); child != item->BeginChildren();)
        pending.push_back(*--child);
    }
  }
  focusChain_.SetCurrentItem(remembered);
}

void Window::SetAutomaticFocusChain(bool automatic) {
  if (automatic == automaticChain_) return;
  if (automatic) {
    automaticChain_ = true;
    chainUpToDate_ = false;
  } else {
    // One last rebuild lets hand edits start from the present tree. It must come before the flag
    // is lowered, since RebuildFocusChain skips a chain that is not automatic.
    RebuildFocusChain();
    automaticChain_ = false;
  }
}

void Window::InvalidateFocusChain() {
  if (automaticChain_) chainUpToDate_ = false;
}

uint8_t Window::SetFocusItem(Item* item) {
  if (item == nullptr) return 2;
  RebuildFocusChain();
  // A refusal returns here, before the chain's current item changes.
  if (const uint8_t result = item->SetFocus(true)) return result;
  focusChain_.SetCurrentItem(item);
  return 0;
}

// Leaves the iterator on an item to try, or done. A radio group counts as one stop: the start
// item's own group is stepped over, and another group is recognized only at its first button. With
// R1, R2, R3 and R2 selected, a backward walk passes R3 and R2, stops at R1 and is sent to R2.
void Window::FindNextFocusCandidate(FocusChain::CyclicIterator& it, bool forward,
                                    const Item* startItem) {
  const RadioGroupRole* const startGroup = RadioGroupOf(startItem);
  while (!it.IsDone()) {
    Item* candidate = *it;
    // Items below a tab page that is not current are not visible, so this skips them too.
    if (!candidate->CanTakeFocus()) {
      Step(it, forward);
      continue;
    }
    RadioGroupRole* group = RadioGroupOf(candidate);
    if (group == nullptr) return;
    // Another group is entered at its selected button, whichever way the walk comes.
    if (group != startGroup && focusChain_.GetFirstRadioButtonItemForGroup(group) == candidate) {
      if (Item* selected = group->GetSelectedButton()) {
        it = focusChain_.GetFocusIterator(it, selected);
      }
      return;
    }
    Step(it, forward);
  }
}

uint8_t Window::MoveFocus(bool forward) {
  // Changing the focus can lead back into this method; the inner call leaves the move to the outer
  // one.
  if (movingFocus_) return 0;
  FlagScope moving(movingFocus_, GetLifetime());
  FocusChain& chain = GetFocusChain(true);
  Item* const current = chain.GetCurrentItem();
  if (FocusHasInvalidInput()) {
    if (current != nullptr) current->DoSetFocus(true);
    return 1;
  }
  if (current != nullptr) {
    current->DoSetFocus(false);
    if (!moving.IsAlive()) return 0;
  }
  FocusChain::CyclicIterator it = chain.GetCyclicBegin(true);
  // With a current item the walk begins one step further on; without one, the starting position is
  // itself a candidate.
  if (current != nullptr) Step(it, forward);
  FindNextFocusCandidate(it, forward, current);
  while (!it.IsDone()) {
    Item* candidate = *it;
    const uint8_t refused = candidate->DoSetFocus(true);
    if (!moving.IsAlive()) return 0;
    if (refused == 0) {
      chain.SetCurrentItem(it.GetPosition());
      return 0;
    }
    // A refused button may be the selected one in mid-group, so the walk resumes from the group's
    // first button. Otherwise, going backward from a refused R2, it would meet R1 and be sent to
    // R2 again.
    if (const RadioGroupRole* group = RadioGroupOf(candidate)) {
      it = chain.GetFocusIterator(it, chain.GetFirstRadioButtonItemForGroup(group));
    }
    Step(it, forward);
    FindNextFocusCandidate(it, forward, current);
  }
  // Everyone refused. The chain's current item was never changed, so it gets back the focus taken
  // from it above.
  if (current != nullptr) current->DoSetFocus(true);
  return 2;
}

}  // namespace RYX
