// Every slot of every toolkit suite version given one bad argument at a time, the others good:
// a null required pointer, a stale, foreign, stack or dialog-manager handle answers 'PARM'; a push
// button given to the check-box entries answers 'cast'. Outputs stay as they were.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <TestModelDialog.h>
#include <gtest/gtest.h>

#include "ToolkitSuiteFixture.h"
#include "frame/ErrorCodes.h"
#include "handles/DialogAdapterMap.h"
#include "model/dialogs/ZEKDialogList.h"
#include "suites/DialogAdapter.h"
#include "toolkit/core/ryx_Image.h"
#include "toolkit/core/ryx_Window.h"

namespace {

// A non-zero fill, so that an entry writing zero or null to an output is noticed as well.
constexpr unsigned char kUntouched = 0xA5;

// Only these types are tried with the bad handles. Other pointers, such as texts, rectangles and
// outputs, are tried with null alone, since an entry may rightly read or write through any other
// address.
template <typename T>
constexpr bool kIsHandle =
    std::is_same_v<T, RYXVisualObjectRef> || std::is_same_v<T, RYXItemRef> ||
    std::is_same_v<T, RYXWindowRef> || std::is_same_v<T, RYXPaneRef> ||
    std::is_same_v<T, RYXPushButtonRef> || std::is_same_v<T, RYXCheckBoxRef> ||
    std::is_same_v<T, RYXEventRef> || std::is_same_v<T, const RYXIdentifier*> ||
    std::is_same_v<T, OpaqueWindowPtr*> || std::is_same_v<T, RYXImageRef> ||
    std::is_same_v<T, RYXVersionRef>;

// The good arguments of a call, the outputs' storage, and the bad handles to try.
struct Arguments {
  RYXWindowRef window = nullptr;
  RYXItemRef button = nullptr;
  RYXPaneRef pane = nullptr;
  RYXCheckBoxRef box = nullptr;
  const RYXIdentifier* key = nullptr;
  OpaqueWindowPtr* platformWindow = nullptr;
  RYXImageRef image = nullptr;
  RYXVersionRef version = nullptr;
  // Kept untyped because each value is cast to whatever handle type stands at the position being
  // tried.
  std::vector<void*> badHandles;
  // Every output pointer of a call points at the start of this one block, aligned to 16 bytes so
  // that it can stand in for differing output types.
  alignas(16) std::array<unsigned char, 256> outputs{};
  ZEKRect rect{0, 0, 20, 40};

  static int32_t Procedure(RYXEventRef, uintptr_t) { return 0; }

  // Picks a valid argument from the parameter's type alone. The order of the branches matters: a
  // pointer type not named earlier falls to the is_pointer_v branch and is taken for an output, so
  // a new input pointer type needs its own branch above it. Non-pointers get 1.
  template <typename T>
  T Good() {
    if constexpr (std::is_same_v<T, RYXVisualObjectRef> || std::is_same_v<T, RYXItemRef> ||
                  std::is_same_v<T, RYXPushButtonRef>) {
      // One button serves as visual object, item and push button, since the three handles of a
      // control are the same address.
      return reinterpret_cast<T>(button);
    } else if constexpr (std::is_same_v<T, RYXWindowRef>) {
      return window;
    } else if constexpr (std::is_same_v<T, RYXPaneRef>) {
      return pane;
    } else if constexpr (std::is_same_v<T, RYXCheckBoxRef>) {
      return box;
    } else if constexpr (std::is_same_v<T, RYXEventRef>) {
      return nullptr;  // no event outside a procedure's call
    } else if constexpr (std::is_same_v<T, const RYXIdentifier*>) {
      return key;
    } else if constexpr (std::is_same_v<T, OpaqueWindowPtr*>) {
      return platformWindow;
    } else if constexpr (std::is_same_v<T, RYXImageRef>) {
      return image;
    } else if constexpr (std::is_same_v<T, RYXVersionRef>) {
      return version;
    } else if constexpr (std::is_same_v<T, const char*>) {
      return "text";
    } else if constexpr (std::is_same_v<T, const ZEKRect*>) {
      return &rect;
    } else if constexpr (std::is_same_v<T, const char16_t*>) {
      return u"text";
    } else if constexpr (std::is_same_v<T, RYXEventProc>) {
      return &Procedure;
    } else if constexpr (std::is_pointer_v<T>) {
      return reinterpret_cast<T>(outputs.data());
    } else {
      return T{1};
    }
  }
  bool OutputsUntouched() const {
    return std::all_of(outputs.begin(), outputs.end(),
                       [](unsigned char b) { return b == kUntouched; });
  }
};

// Calls entry once per bad value at each pointer position; optional pointers may be null.
template <typename... A, std::size_t... I>
void SweepPositions(KXErr (*entry)(A...), const std::string& name, Arguments& arguments,
                    std::index_sequence<I...>) {
  // The position arrives as a type, which makes P a compile-time constant; std::tuple_element_t
  // and std::get need that. Positions that hold no pointer compile to nothing.
  const auto tryAt = [&]<std::size_t P>(std::integral_constant<std::size_t, P>) {
    using T = std::tuple_element_t<P, std::tuple<A...>>;
    if constexpr (std::is_pointer_v<T>) {
      std::vector<T> bad;
      // The fifth argument of AddEventHandler may be null, so null is not among its bad values.
      // Another optional pointer in a suite would have to be excepted here too.
      const bool optional = name == "AddEventHandler" && P == 4;
      if (!optional) bad.push_back(nullptr);
      if constexpr (kIsHandle<T>) {
        for (void* handle : arguments.badHandles)
          bad.push_back(reinterpret_cast<T>(handle));
      }
      for (T value : bad) {
        // Built anew for each value, so exactly one position is replaced and a bad value from the
        // round before cannot linger.
        auto call = std::tuple<A...>{arguments.Good<A>()...};
        std::get<P>(call) = value;
        // Refilled before each call, so a stray write is reported against the call that made it.
        arguments.outputs.fill(kUntouched);
        EXPECT_EQ(std::apply(entry, call), kErrToolkitParameter)
            << name << " argument " << P << " = " << reinterpret_cast<const void*>(value);
        EXPECT_TRUE(arguments.OutputsUntouched()) << name << " argument " << P;
      }
    }
  };
  (tryAt(std::integral_constant<std::size_t, I>{}), ...);
}

// Deduces the parameter list from the table's function pointer and numbers its positions, so an
// entry needs no description of its own to be swept.
template <typename... A>
void Sweep(KXErr (*entry)(A...), const std::string& name, Arguments& arguments) {
  SweepPositions(entry, name, arguments, std::index_sequence_for<A...>{});
}

class BadHandlesTest : public ToolkitSuiteFixture {
 protected:
  void SetUp() override {
    ToolkitSuiteFixture::SetUp();
    TestModelDialog::Install();
    a_.window = NewWindow();
    const RYXItemRef content = ContentOf(a_.window);
    a_.button = NewButton(content);
    a_.pane = reinterpret_cast<RYXPaneRef>(NewPane(content));
    a_.box = NewBox(content);
    a_.key = Title();
    a_.platformWindow =
        reinterpret_cast<RYX::Window*>(reinterpret_cast<RYX::VisualObject*>(a_.window))
            ->GetWindowRef();
    // A button destroyed again leaves a stale address.
    const RYXItemRef stale = NewButton(content);
    // Succeeds while the button is alive, which shows that the handle was good until the Destroy
    // on the next line.
    ASSERT_EQ(item_->GetParent(stale, &parent_), 0);
    ASSERT_EQ(button_->Destroy(reinterpret_cast<RYXPushButtonRef>(stale)), 0);
    // A dialog-manager dialog gives a handle that is live but belongs to another family of
    // objects; its adapter's handle goes into the list of bad ones.
    ZEKDialog* dialog = TestModelDialog::New(client_, "Dialog", 2);
    const ZEKDialogRef dialogHandle =
        ZEKSpace::HandleOf(ZEKSpace::DialogAdapterMap::Instance().Find(dialog));
    ASSERT_EQ(images_->Create(&a_.image, RYX_IMAGE_FORMAT_DRAWN, 16, 16, 0), 0);
    ASSERT_EQ(versions_->Create(&a_.version), 0);
    // So does an image list destroyed again.
    RYXImageRef staleImage = nullptr;
    ASSERT_EQ(images_->Create(&staleImage, RYX_IMAGE_FORMAT_DRAWN, 16, 16, 0), 0);
    ASSERT_EQ(images_->Destroy(staleImage), 0);
    // Two addresses of destroyed objects, an address that cannot be an object, a readable word
    // that holds none, and the dialog's handle. An entry that read through the address 1 before
    // checking it would crash instead of answering.
    a_.badHandles = {stale, staleImage, reinterpret_cast<void*>(uintptr_t{1}), &stackWord_,
                     dialogHandle};
  }
  // The image, the dialogs and the dialog factory set up here are cleared before the base fixture
  // finishes, so they do not reach into its closing steps or the next test.
  void BeforeFinish() override {
    images_->Destroy(a_.image);
    ZEKDialogList::Global().DeleteAll();
    ZEKDialog::SetFactory(nullptr);
    TestModelDialog::Take();
    ToolkitSuiteFixture::BeforeFinish();
  }

  Arguments a_;
  RYXItemRef parent_ = nullptr;
  void* stackWord_ = nullptr;
};

// The master lists call this with four arguments for each entry, of which only the name is used.
// It expects a variable called suite in scope, which the table macro declares in a block of its
// own so that the tables do not clash.
#define RYX_SWEEP(Name, Result, Params, neutral) Sweep(suite->Name, #Name, a_);
// Every entry of a version's master list, given that version's table.
#define RYX_SWEEP_TABLE(table, LIST) \
  {                                  \
    const auto* suite = table;       \
    LIST(RYX_SWEEP)                  \
  }

TEST_F(BadHandlesTest, EverySlotRefusesEveryBadPointer) {
  RYX_SWEEP_TABLE(object_, RYX_VISUAL_OBJECT_V1)
  RYX_SWEEP_TABLE(item_, RYX_ITEM_V3)
  RYX_SWEEP_TABLE(window_, RYX_WINDOW_V3)
  RYX_SWEEP_TABLE(window2_, RYX_WINDOW_WCD)
  RYX_SWEEP_TABLE(pane_, RYX_PANE_V2)
  RYX_SWEEP_TABLE(button_, RYX_PUSH_BUTTON_V2)
  RYX_SWEEP_TABLE(box_, RYX_CHECK_BOX_V3)
  RYX_SWEEP_TABLE(environ_, RYX_ENVIRON_V1)
  RYX_SWEEP_TABLE(ids_, RYX_ID_V1)
  RYX_SWEEP_TABLE(images_, RYX_IMAGE_V2)
  RYX_SWEEP_TABLE(versions_, RYX_VERSION_V2)
  // Nothing was made or destroyed on the way.
  uint32_t children = 0;
  // The three children are the button, pane and check box from SetUp; the stale button is already
  // gone. A creation that went through despite a bad argument would raise the count, and a wrong
  // destruction would lower it.
  ASSERT_EQ(item_->GetChildCount(ContentOf(a_.window), &children), 0);
  EXPECT_EQ(children, 3u);
  EXPECT_TRUE(RYX::Image::IsLive(a_.image));
}
#undef RYX_SWEEP_TABLE
#undef RYX_SWEEP

TEST_F(BadHandlesTest, APushButtonIsNoCheckBox) {
  // The handle is live and of the toolkit, so it gets past the check that answers a parameter
  // error and is refused for its kind instead.
  const auto notABox = reinterpret_cast<RYXCheckBoxRef>(a_.button);
  a_.outputs.fill(kUntouched);
  auto* out = reinterpret_cast<uint32_t*>(a_.outputs.data());
  EXPECT_EQ(box_->SetMode(notABox, 1), kErrCastFailed);
  EXPECT_EQ(box_->SetValue(notABox, 1), kErrCastFailed);
  EXPECT_EQ(box_->GetValue(notABox, out), kErrCastFailed);
  EXPECT_EQ(box_->Destroy(notABox), kErrCastFailed);
  EXPECT_EQ(box_->ToItem(notABox, reinterpret_cast<RYXItemRef*>(out)), kErrCastFailed);
  EXPECT_TRUE(a_.OutputsUntouched());
  // The conversion answers null with its refusal.
  RYXCheckBoxRef box = a_.box;
  // The variable starts as a real check box, so the null read afterwards must have been written by
  // the refused call. This differs from the entries above, which leave their outputs alone.
  EXPECT_EQ(box_->FromItem(a_.button, &box), kErrCastFailed);
  EXPECT_EQ(box, nullptr);
  EXPECT_EQ(box_->FromItem(ItemOf(a_.box), &box), 0);
  EXPECT_EQ(box, a_.box);
  // A window is no item, and an item no window.
  RYXItemRef item = a_.button;
  EXPECT_EQ(item_->FromVisualObject(ObjectOf(a_.window), &item), kErrCastFailed);
  EXPECT_EQ(item, nullptr);
  RYXWindowRef window = a_.window;
  EXPECT_EQ(window_->FromVisualObject(ObjectOf(a_.button), &window), kErrCastFailed);
  EXPECT_EQ(window, nullptr);
  // 7 is neither true nor false, so finding it again shows that the refused query wrote nothing.
  RYXBool active = 7;
  EXPECT_EQ(item_->IsActive(reinterpret_cast<RYXItemRef>(a_.window), &active), kErrCastFailed);
  EXPECT_EQ(active, 7);
}

}  // namespace
