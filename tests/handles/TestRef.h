/*
 * Supplies concrete handle objects that do nothing, for tests that need a handle but no host
 * behind it. TestRefBase chooses the parent class at compile time: the interface itself, or the
 * refusing double a specialisation names. TestRef adds the callback overrides on top of that
 * parent, so the doubles only have to cover the operations of their own interface. TestNotifierRef
 * has no such double and overrides the notifier operations itself.
 */
#pragma once

#include <cstdint>

#include "handles/RefTargets.h"
#include "handles/RefusingDialogTarget.h"
#include "handles/RefusingEntryTarget.h"
#include "handles/RefusingHierarchyListTarget.h"
#include "handles/RefusingItemTarget.h"
#include "handles/RefusingListEntryTarget.h"
#include "handles/RefusingListTarget.h"
#include "handles/RefusingRadioGroupTarget.h"

namespace suites_test {

// What a test handle of an interface derives from: the interface, or its refusing double where
// the interface has operations of its own.
template <typename Interface>
struct TestRefBase {
  using Type = Interface;
};
// A specialisation has to be declared before TestRef is first instantiated for its interface; one
// that comes after an implicit instantiation is ill-formed.
template <>
struct TestRefBase<ZEKSpace::DialogRefTarget> {
  using Type = ZEKSpace::RefusingDialogTarget;
};
template <>
struct TestRefBase<ZEKSpace::ItemRefTarget> {
  using Type = ZEKSpace::RefusingItemTarget;
};
template <>
struct TestRefBase<ZEKSpace::ListRefTarget> {
  using Type = ZEKSpace::RefusingListTarget;
};
template <>
struct TestRefBase<ZEKSpace::EntryRefTarget> {
  using Type = ZEKSpace::RefusingEntryTarget;
};
template <>
struct TestRefBase<ZEKSpace::HierarchyListRefTarget> {
  using Type = ZEKSpace::RefusingHierarchyListTarget;
};
template <>
struct TestRefBase<ZEKSpace::ListEntryRefTarget> {
  using Type = ZEKSpace::RefusingListEntryTarget;
};

template <>
struct TestRefBase<ZEKSpace::RadioGroupRefTarget> {
  using Type = ZEKSpace::RefusingRadioGroupTarget;
};

// Concrete handle objects of each interface, doing nothing.
template <typename Interface>
class TestRef : public TestRefBase<Interface>::Type {
 public:
  uintptr_t GetCallbackUserData() const override { return 0; }
  KXPluginRef GetCallbackPluginRef() const override { return nullptr; }
  // Neither procedure is stored or called, so code under test that waits for a timer to fire gets
  // nothing from this handle.
  uint32_t CreateCallbackTimer(uint32_t, uint32_t, ZEKTimerProc, ZEKTimerAbortProc) override {
    return 0;
  }
};

class TestNotifierRef final : public TestRef<ZEKSpace::NotifierRefTarget> {
 public:
  ZEKItemRef GetItem() const override { return nullptr; }
  ZEKDialogRef GetDialog() const override { return nullptr; }
  // The buffer is left unwritten, without even a terminator, so a caller must initialise it before
  // reading it.
  void GetNotifierType(char*, uint32_t) const override {}
  bool IsNotifierType(const char*) const override { return false; }
  void DefaultNotifyDialog(ZEKBase&) override {}
  void DefaultNotifyItem(ZEKBase&) override {}
  void DefaultNotifyEntry(ZEKEntry&) override {}
  void DefaultNotifyListEntry(ZEKListEntry&) override {}
};

using TestDialogRef = TestRef<ZEKSpace::DialogRefTarget>;
using TestItemRef = TestRef<ZEKSpace::ItemRefTarget>;
using TestListRef = TestRef<ZEKSpace::ListRefTarget>;
using TestHierarchyListRef = TestRef<ZEKSpace::HierarchyListRefTarget>;
using TestEntryRef = TestRef<ZEKSpace::EntryRefTarget>;
using TestListEntryRef = TestRef<ZEKSpace::ListEntryRefTarget>;
using TestRadioGroupRef = TestRef<ZEKSpace::RadioGroupRefTarget>;

}  // namespace suites_test
