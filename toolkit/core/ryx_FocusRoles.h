#pragma once

namespace RYX {

class Item;
class RadioGroupRole;

// Roles that the focus rules ask an item about. The controls that play them implement these
// interfaces, and the rules find them with dynamic_cast on the item, so the core names none of
// those controls.

// A page of a tab group: only the group's current page shows its items and lets them take the
// focus.
class TabPageRole {
 public:
  virtual ~TabPageRole() = default;
  virtual bool IsCurrentPage() const = 0;
  // The tab group item the page belongs to.
  virtual Item* GetTabGroup() const = 0;
};

// A member of a radio group: Tab enters the group at its selected button and leaves it with the
// next Tab.
class RadioMemberRole {
 public:
  virtual ~RadioMemberRole() = default;
  // Null while the member belongs to no group.
  virtual RadioGroupRole* GetRadioGroup() const = 0;
};

class RadioGroupRole {
 public:
  virtual ~RadioGroupRole() = default;
  // Null when no button of the group is selected.
  virtual Item* GetSelectedButton() const = 0;
};

// A text item whose edited text is committed before a click on another control goes on.
class TextCommitRole {
 public:
  virtual ~TextCommitRole() = default;
  // Validates changed text and raises its kind-5 event when it is valid; false when the text is
  // invalid (the click is then swallowed and the focus stays in the text).
  virtual bool CommitText() = 0;
};

// The radio group of an item, or null when it is not a member of one.
RadioGroupRole* RadioGroupOf(const Item* item);

}  // namespace RYX
