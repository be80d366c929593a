/*
 * Keeps the item tree, and the window and focus state that depends on it, consistent while items
 * are created, moved, hidden and deleted. Parent links are climbed to answer state, ancestry and
 * destruction questions, and child lists are walked downwards to delete a subtree or give it a new
 * window. Focus questions go to the window's chain, whose current item counts for an item when it
 * lies in that item's subtree. A move between windows settles the focus and the chain entries
 * first, then the tree links, and the window pointers last.
 */
#include "toolkit/core/ryx_Item.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/core/ryx_FocusChain.h"
#include "toolkit/core/ryx_FocusRoles.h"
#include "toolkit/core/ryx_Pane.h"
#include "toolkit/core/ryx_Window.h"

namespace RYX {

namespace {

// The cast reaches across to a role class, so items that are not tab pages give null and never
// count as hidden.
bool IsHiddenTabPage(const Item& item) {
  const auto* page = dynamic_cast<const TabPageRole*>(&item);
  return page != nullptr && !page->IsCurrentPage();
}

// 1 when the item itself is off, 2 when an ancestor is off (or blocks it), 3 otherwise.
template <typename IsOn, typename Blocks>
uint8_t StateOf(const Item& item, IsOn isOn, Blocks blocks) {
  // The blocks test is put only to ancestors: a visible page that is not current can answer 3 for
  // itself, while the items on it answer 2.
  if (!isOn(item)) return 1;
  for (const Item* above = item.GetParent(); above != nullptr; above = above->GetParent()) {
    if (!isOn(*above) || blocks(*above)) return 2;
  }
  return 3;
}

// Tests whether an item lies in a subtree, for Splice.
class InSubtree final : public FocusChain::ItemPredicate {
 public:
  explicit InSubtree(const Item& root) : root_(root) {}
  bool Test(const Item* item) const override { return root_.IsAncestorOf(item); }

 private:
  const Item& root_;
};

}  // namespace

// A root starts without a window and gets one through SetWindow. AddChild runs while the derived
// part is not yet built, so it may store the pointer but not call the child's virtual methods.
Item::Item(Item* parent) : window_(parent == nullptr ? nullptr : parent->window_), parent_(parent) {
  if (parent != nullptr) parent->AddChild(this);
  if (window_ != nullptr) window_->InvalidateFocusChain();
}

Item::~Item() {
  // Must come first: each child's destructor calls RemoveChild on this item, which would otherwise
  // shrink the vector that DeleteChildren is indexing.
  destroying_ = true;
  if (parent_ != nullptr) parent_->RemoveChild(this);
  // The derived parts are gone by now, so the window may use the pointer as an identity but must
  // not call the item's pure virtual methods.
  if (window_ != nullptr) window_->ForgetItem(this);
  DeleteChildren();
}

void Item::DeleteChildren() noexcept {
  // Children leaving a parent that is being destroyed do not touch its vector, so it stays as it
  // is while they go; children added meanwhile go too.
  for (std::size_t i = 0; i < children_.size(); ++i)
    delete children_[i];
  children_.clear();
  children_.shrink_to_fit();
}

void Item::DestroyChildren() {
  if (destroying_) return;
  // Never reset, so after this call the item is only good for deletion: Destroy ignores it, and
  // ChangeParent throws for it and for anything below it.
  destroying_ = true;
  DeleteChildren();
}

bool Item::IsBeingDestroyed() const {
  for (const Item* item = this; item != nullptr; item = item->parent_) {
    if (item->destroying_) return true;
  }
  return false;
}

void Item::Destroy() {
  if (!IsBeingDestroyed()) delete this;
}

void Item::AddChild(Item* child) {
  children_.push_back(child);
}

void Item::RemoveChild(Item* child) {
  if (destroying_) return;
  const auto found = std::find(children_.begin(), children_.end(), child);
  if (found != children_.end()) children_.erase(found);
}

bool Item::IsAncestorOf(const Item* item) const {
  // Climbs from item towards the root, so the cost is the depth, not the size of the subtree. An
  // item counts as its own ancestor, and null gives false.
  for (; item != nullptr; item = item->parent_) {
    if (item == this) return true;
  }
  return false;
}

void Item::SetWindow(Window* window) {
  Window* const old = window_;
  if (old == window) return;
  // Depth first without recursion, so deep trees cannot exhaust the stack.
  std::vector<Item*> pending{this};
  while (!pending.empty()) {
    Item* item = pending.back();
    pending.pop_back();
    // The window it leaves keeps no button, focus or chain entry of it.
    if (old != nullptr) old->ForgetItem(item);
    item->window_ = window;
    pending.insert(pending.end(), item->children_.begin(), item->children_.end());
  }
  if (old != nullptr) old->InvalidateFocusChain();
  if (window != nullptr) window->InvalidateFocusChain();
}

EventDispatcher* Item::GetNextDispatcher() const {
  if (parent_ != nullptr) return parent_;
  return window_;
}

uint8_t Item::GetVisibleState() const {
  return StateOf(
      *this, [](const Item& item) { return item.IsVisible(); }, IsHiddenTabPage);
}

uint8_t Item::GetActiveState() const {
  return StateOf(
      *this, [](const Item& item) { return item.IsActive(); }, [](const Item&) { return false; });
}

bool Item::CanTakeFocus() const {
  // The group alternative replaces only the active test: a radio button that is inactive itself,
  // state 1, can still take the focus when its group is active, but a hidden one cannot.
  return AcceptsFocus() && GetVisibleState() == 3 && (GetActiveState() == 3 || IsGroupActive());
}

Item* Item::FocusedDescendant() const {
  if (window_ == nullptr) return nullptr;
  Item* current = window_->GetFocusChain(false).GetCurrentItem();
  return IsAncestorOf(current) ? current : nullptr;
}

bool Item::FocusHasInvalidInput() {
  const Item* focused = FocusedDescendant();
  return focused != nullptr && focused->HasInvalidInput();
}

void Item::RevertFocusedInput() {
  if (Item* focused = FocusedDescendant()) focused->RevertInput();
}

// Shared by SetVisible and SetActive, with change as the platform step. Switching on goes straight
// through; switching off is refused with 1 while the focused item inside holds invalid input.
uint8_t Item::ChangeState(bool on, uint8_t (Item::*change)(bool)) {
  if (on) return (this->*change)(true);
  if (FocusHasInvalidInput()) return 1;
  // Read before the change, since the platform step may itself disturb the focus. True also
  // implies a window, because FocusedDescendant answers null without one.
  const bool focusInside = FocusedDescendant() != nullptr;
  // A failed change returns its own code and leaves the focus where it is.
  if (const uint8_t result = (this->*change)(false)) return result;
  if (focusInside) window_->MoveFocus(true);
  return 0;
}

uint8_t Item::SetVisible(bool visible) {
  return ChangeState(visible, &Item::DoSetVisible);
}

uint8_t Item::SetActive(bool active) {
  return ChangeState(active, &Item::DoSetActive);
}

uint8_t Item::SetFocus(bool focus) {
  if (window_ != nullptr) {
    Item* current = window_->GetFocusChain(false).GetCurrentItem();
    // Asked of the current item wherever it lies in the window, so invalid text elsewhere also
    // blocks this call, even one that only gives up the focus.
    if (current != nullptr && current->FocusHasInvalidInput()) return 1;
  }
  if (focus && !CanTakeFocus()) return 2;
  // The platform's focus handler makes the item current and raises kind 200; a refusal there
  // leaves the chain as it was.
  DoSetFocus(focus);
  return 0;
}

void Item::ChangeParent(Item* newParent) {
  if (newParent == this) throw std::runtime_error("attempt to reparent to self");
  if (IsAncestorOf(newParent)) throw std::runtime_error("attempt to reparent to a descendant");
  // A dying parent keeps its children's entries until it deletes them.
  if (IsBeingDestroyed()) throw std::runtime_error("attempt to reparent an item being destroyed");
  Window* const source = window_;
  Window* const destination = newParent == nullptr ? nullptr : newParent->window_;
  // A null newParent ends here, so the code below can use it unchecked. Every check precedes the
  // first change, which is why a throw from them leaves the tree untouched.
  if (source == nullptr || destination == nullptr) {
    throw std::runtime_error(
        "cannot perform change-parent operation because either the source or the destination "
        "has no associated window");
  }
  // Declared in this order so the destination's bracket closes first.
  FocusChain::ChangeGuard sourceBracket(source);
  FocusChain::ChangeGuard destinationBracket(destination);
  if (source != destination) {
    FocusChain& chain = source->GetFocusChain(false);
    // IsAncestorOf(nullptr) is false, so current is not null inside the block.
    if (Item* current = chain.GetCurrentItem(); IsAncestorOf(current)) {
      chain.SetCurrentItem(nullptr);
      current->DoSetFocus(false);
    }
    destination->GetFocusChain(true);
    // Has to run before SetWindow, which makes the source window forget the subtree's items and
    // would leave no chain entries to move.
    ReparentFocusChain(source, destination, newParent);
  }
  LeaveParent();
  newParent->AddChild(this);
  parent_ = newParent;
  // Comes last because SetWindow compares against the old window_ and walks the whole subtree from
  // it.
  if (source != destination) SetWindow(destination);
}

void Item::LeaveParent() {
  if (parent_ != nullptr) {
    parent_->RemoveChild(this);
  } else if (window_ != nullptr && window_->GetContentPane() == this) {
    // The window installs a fresh content pane and hands this one over.
    window_->DetachContentPane().release();
  }
}

void Item::ReparentFocusChain(Window* source, Window* destination, Item* newParent) {
  if (source == nullptr) {
    throw std::runtime_error(
        "Item::ReparentFocusChain - source item has no window - This scenario is not implemented");
  }
  if (destination == nullptr) {
    throw std::runtime_error(
        "Item::ReparentFocusChain - target item has no window - This scenario is not implemented");
  }
  if (source->IsFocusChainAutomatic() && destination->IsFocusChainAutomatic()) {
    source->InvalidateFocusChain();
    destination->InvalidateFocusChain();
    return;
  }
  // At least one chain was arranged by hand, so the destination stops being automatic; a later
  // rebuild would lose the spliced order.
  destination->SetAutomaticFocusChain(false);
  FocusChain& target = destination->GetFocusChain(false);
  Item* anchor = newParent;
  // For example, if newParent is a pane without an entry but its parent has one, the subtree's
  // entries go in after that parent's entry.
  while (anchor != nullptr && !target.Contains(anchor))
    anchor = anchor->parent_;
  if (anchor == nullptr) anchor = target.GetLastItem();
  target.Splice(anchor, source->GetFocusChain(true), InSubtree(*this));
}

void Item::SetForeColor(const RGBColor&) {
  throw std::runtime_error("SetForeColor not supported on this item type");
}

void Item::GetForeColor(RGBColor&) const {
  throw std::runtime_error("GetForeColor not supported on this item type");
}

void Item::SetBackColor(const RGBColor&) {
  throw std::runtime_error("SetBackColor not supported on this item type");
}

void Item::GetBackColor(RGBColor&) const {
  throw std::runtime_error("GetBackColor not supported on this item type");
}

}  // namespace RYX
