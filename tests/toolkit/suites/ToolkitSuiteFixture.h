// The dialog manager started in the host beside a client plug-in that holds every toolkit suite
// version, with the keys a client reads through GetIDs and small helpers to build a window.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <InProcessHostFixture.h>
#include <gtest/gtest.h>
#include <ryx/RYXCheckBoxSuite.h>
#include <ryx/RYXEnvironSuite.h>
#include <ryx/RYXIDSuite.h>
#include <ryx/RYXImageSuite.h>
#include <ryx/RYXItemSuite.h>
#include <ryx/RYXPaneSuite.h>
#include <ryx/RYXPushButtonSuite.h>
#include <ryx/RYXVersionSuite.h>
#include <ryx/RYXVisualObjectSuite.h>
#include <ryx/RYXWindowSuite.h>
#include <sim/sim.h>

#include "tests/suites/HeldSuites.h"
#include "toolkit/core/ryx_Item.h"
#include "toolkit/core/ryx_MacItem.h"

// Runs the plug-in and a client in one host for each test and acquires the suites in the client's
// name, so tests call the C tables as another plug-in would. SetUp keeps a strict order: base
// set-up, event dispatch, start, suites, and last the keys, which are read through suites just
// acquired. BeforeFinish gives the suites back, so a derived class that overrides it cleans up
// through them first and then calls this one. The building helpers report a failure without
// stopping the test and then return a null handle.
class ToolkitSuiteFixture : public InProcessHostFixture {
 protected:
  // Acquiring and releasing both pass client_ on, so it has to be set here before the first suite
  // is asked for.
  void AddClients(std::vector<KXPluginRef>& clients) override { client_ = AddQuietClient(clients); }
  void SetUp() override {
    InProcessHostFixture::SetUp();
    // The previous test's termination disabled dispatch for good.
    RYX::EventDispatcher::EnableDispatchForTesting();
    Start();
    object_ = Acquire<RYXVisualObjectSuite1>(RYX_VISUAL_OBJECT_SUITE, 1);
    // Two versions of the item, window and check box suites are held side by side so that tests
    // can compare their tables.
    item2_ = Acquire<RYXItemSuite2>(RYX_ITEM_SUITE, 2);
    item_ = Acquire<RYXItemSuite3>(RYX_ITEM_SUITE, 3);
    window2_ = Acquire<RYXWindowSuite2>(RYX_WINDOW_SUITE, 2);
    window_ = Acquire<RYXWindowSuite3>(RYX_WINDOW_SUITE, 3);
    pane_ = Acquire<RYXPaneSuite2>(RYX_PANE_SUITE, 2);
    button_ = Acquire<RYXPushButtonSuite2>(RYX_PUSH_BUTTON_SUITE, 2);
    box2_ = Acquire<RYXCheckBoxSuite2>(RYX_CHECK_BOX_SUITE, 2);
    box_ = Acquire<RYXCheckBoxSuite3>(RYX_CHECK_BOX_SUITE, 3);
    environ_ = Acquire<RYXEnvironSuite1>(RYX_ENVIRON_SUITE, 1);
    ids_ = Acquire<RYXIDSuite1>(RYX_ID_SUITE, 1);
    images_ = Acquire<RYXImageSuite2>(RYX_IMAGE_SUITE, 2);
    versions_ = Acquire<RYXVersionSuite2>(RYX_VERSION_SUITE, 2);
    // The last argument is the size in bytes, not the number of keys: with 8-byte pointers, 16 for
    // these two and 40 for the five window keys.
    ASSERT_EQ(item_->GetIDs(itemKeys_.data(), RYX_ID_SET, sizeof itemKeys_), 0);
    ASSERT_EQ(object_->GetIDs(objectKeys_.data(), RYX_ID_SET, sizeof objectKeys_), 0);
    ASSERT_EQ(window_->GetIDs(windowKeys_.data(), RYX_ID_SET, sizeof windowKeys_), 0);
  }
  void BeforeFinish() override { held_.ReleaseAll(host(), client_); }

  // Nothing ties the type to the name and version, so the caller must name the struct of exactly
  // that version. The suite is recorded in held_, which releases it later.
  template <typename Suite>
  const Suite* Acquire(const char* name, int32_t version) {
    return held_.Acquire<Suite>(host(), client_, name, version);
  }

  // The indexes in these accessors follow the order in which GetIDs fills each table. Among the
  // window keys, 2 is the modal style, 3 the floating one, which has no accessor, and 4 the
  // document style.
  const RYXIdentifier* BoundsInParent() const { return itemKeys_[0]; }
  const RYXIdentifier* BoundsInWindow() const { return itemKeys_[1]; }
  const RYXIdentifier* Title() const { return objectKeys_[0]; }
  const RYXIdentifier* ContentBounds() const { return windowKeys_[0]; }
  const RYXIdentifier* ModalStyle() const { return windowKeys_[2]; }
  const RYXIdentifier* DocumentStyle() const { return windowKeys_[4]; }

  // Null stands for the document style, because a default argument cannot call a member function
  // of the object.
  RYXWindowRef NewWindow(const RYXIdentifier* style = nullptr) {
    RYXWindowRef window = nullptr;
    EXPECT_EQ(window_->Create(&window, style != nullptr ? style : DocumentStyle(), 1, 0), 0);
    return window;
  }
  RYXItemRef ContentOf(RYXWindowRef window) {
    RYXItemRef pane = nullptr;
    EXPECT_EQ(window_->GetContentPane(window, &pane), 0);
    return pane;
  }
  // Every button gets the same bounds, so two in one pane overlap. That does no harm to clicks,
  // which are aimed at a control and not at a point.
  RYXItemRef NewButton(RYXItemRef parent, const char16_t* title = u"Apply") {
    const ZEKRect bounds{10, 10, 30, 90};
    RYXPushButtonRef button = nullptr;
    EXPECT_EQ(button_->Create(parent, &bounds, title, &button), 0);
    return ItemOf(button);
  }
  RYXItemRef NewPane(RYXItemRef parent) {
    const ZEKRect bounds{0, 0, 100, 200};
    RYXPaneRef pane = nullptr;
    EXPECT_EQ(pane_->Create(parent, &bounds, &pane), 0);
    return ItemOf(pane);
  }
  // Unlike NewButton and NewPane this returns the handle in its own type; ItemOf turns it into an
  // item handle where one is needed.
  RYXCheckBoxRef NewBox(RYXItemRef parent) {
    const ZEKRect bounds{40, 10, 60, 120};
    RYXCheckBoxRef box = nullptr;
    EXPECT_EQ(box_->Create(parent, &bounds, u"Wrap", &box), 0);
    return box;
  }
  template <typename Handle>
  static RYXItemRef ItemOf(Handle handle) {
    // Only the type changes. Nothing checks that the handle belongs to an item, so that is up to
    // the caller.
    return reinterpret_cast<RYXItemRef>(handle);
  }
  static RYXVisualObjectRef ObjectOf(const void* handle) {
    return static_cast<RYXVisualObjectRef>(const_cast<void*>(handle));
  }
  // The toolkit item behind a handle the test made.
  static RYX::Item& ToolkitItem(RYXItemRef item) {
    // The handle is the address of the VisualObject part. The step on to Item does not adjust the
    // pointer, so it relies on that part lying at the start of Item.
    return *reinterpret_cast<RYX::Item*>(reinterpret_cast<RYX::VisualObject*>(item));
  }
  // A user's click on a control, played until the queue is empty.
  static void ClickOn(RYXItemRef item) {
    // The click is only queued here; pumping delivers it, so procedures have run by the time this
    // returns. A test of a modal window calls sim::Click alone, leaving the click for the modal
    // run to find.
    sim::Click(ToolkitItem(item).GetPeer()->GetControl());
    sim::PumpUntilIdle();
  }

  KXPluginRef client_ = nullptr;
  HeldSuites held_;
  const RYXVisualObjectSuite1* object_ = nullptr;
  const RYXItemSuite2* item2_ = nullptr;
  const RYXItemSuite3* item_ = nullptr;
  const RYXWindowSuite2* window2_ = nullptr;
  const RYXWindowSuite3* window_ = nullptr;
  const RYXPaneSuite2* pane_ = nullptr;
  const RYXPushButtonSuite2* button_ = nullptr;
  const RYXCheckBoxSuite2* box2_ = nullptr;
  const RYXCheckBoxSuite3* box_ = nullptr;
  const RYXEnvironSuite1* environ_ = nullptr;
  const RYXIDSuite1* ids_ = nullptr;
  const RYXImageSuite2* images_ = nullptr;
  const RYXVersionSuite2* versions_ = nullptr;
  // Each array has room for exactly the keys its GetIDs call is asked for. These keys belong to
  // the toolkit and are not disposed.
  std::array<const RYXIdentifier*, 2> itemKeys_{};
  std::array<const RYXIdentifier*, 1> objectKeys_{};
  std::array<const RYXIdentifier*, 5> windowKeys_{};
};
