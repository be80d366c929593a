// "RYX ID Suite": identifiers made from text are the toolkit's keys of that text, serve wherever a
// suite takes a key, and only those the suite made can be disposed.
#include <cstdint>
#include <string>
#include <vector>

#include <mac/MacErrors.h>
#include <mac/MacWindows.h>

#include "ToolkitSuiteFixture.h"
#include "frame/ErrorCodes.h"
#include "toolkit/controls/ryx_PushButton.h"
#include "toolkit/core/ryx_ID.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_Pane.h"
#include "toolkit/core/ryx_Window.h"

namespace {

RYX::ID KeyAt(const RYXIdentifier* handle) {
  return *reinterpret_cast<const RYX::ID*>(handle);
}

class IDSuiteTest : public ToolkitSuiteFixture {
 protected:
  const RYXIdentifier* Make(const char* text) {
    const RYXIdentifier* made = nullptr;
    EXPECT_EQ(ids_->Create(text, &made), 0) << text;
    made_.push_back(made);
    return made;
  }
  void BeforeFinish() override {
    for (const RYXIdentifier* made : made_)
      ids_->Dispose(made);
    ToolkitSuiteFixture::BeforeFinish();
  }

  std::vector<const RYXIdentifier*> made_;
};

TEST_F(IDSuiteTest, EqualTextsGiveDistinctHandlesOfEqualKeys) {
  const RYXIdentifier* statics[5] = {};
  ASSERT_EQ(window_->GetIDs(statics, RYX_ID_SET, sizeof statics), 0);
  const RYXIdentifier* first = Make("Style_ModalWindow");
  const RYXIdentifier* second = Make("Style_ModalWindow");
  EXPECT_NE(first, second);
  EXPECT_NE(first, statics[2]);
  EXPECT_EQ(KeyAt(first), KeyAt(second));
  EXPECT_EQ(KeyAt(first), KeyAt(statics[2]));
  EXPECT_EQ(KeyAt(first), RYX::Keys::StyleModalWindow());
  EXPECT_FALSE(KeyAt(Make("Style_modalWindow")) == KeyAt(first));
}

// Every table a GetIDs entry hands out is made again, key for key, from the keys' texts.
TEST_F(IDSuiteTest, MakesTheKeysOfEveryIdentifierTable) {
  struct Table {
    KXErr (*getIDs)(void*, uint32_t, uint32_t);
    std::vector<const char*> texts;
  };
  const Table tables[] = {
      {item_->GetIDs, {"Rect_ItemBoundsInParent", "Rect_ItemBoundsInWindow"}},
      {object_->GetIDs, {"Text_VisualObjectTitle"}},
      {window_->GetIDs,
       {"Rect_WindowContentBounds", "Rect_WindowFrameBounds", "Style_ModalWindow",
        "Style_FloatingWindow", "Style_DocumentWindow"}},
  };
  for (const Table& table : tables) {
    std::vector<const RYXIdentifier*> statics(table.texts.size());
    ASSERT_EQ(table.getIDs(statics.data(), RYX_ID_SET,
                           static_cast<uint32_t>(statics.size() * sizeof(void*))),
              0);
    for (std::size_t i = 0; i < statics.size(); ++i) {
      EXPECT_EQ(KeyAt(Make(table.texts[i])), KeyAt(statics[i])) << table.texts[i];
    }
  }
}

TEST_F(IDSuiteTest, AMadeStyleKeyMakesAModalWindow) {
  RYXWindowRef window = nullptr;
  ASSERT_EQ(window_->Create(&window, Make("Style_ModalWindow"), 0, 0), 0);
  auto* made = dynamic_cast<RYX::Window*>(reinterpret_cast<RYX::VisualObject*>(window));
  ASSERT_NE(made, nullptr);
  WindowClass windowClass = 0;
  ASSERT_EQ(GetWindowClass(made->GetWindowRef(), &windowClass), noErr);
  EXPECT_EQ(windowClass, kMovableModalWindowClass);
  EXPECT_EQ(window_->Destroy(window), 0);
  // A made key that is no style is refused by the window, and nothing is left.
  window = nullptr;
  EXPECT_EQ(window_->Create(&window, Make("Style_NoWindow"), 0, 0), kErrToolkitException);
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(RYX::VisualObject::LiveCount(), 0u);
}

// A made rectangle key reads what the toolkit's own key of that text reads, and stops serving
// once disposed.
TEST_F(IDSuiteTest, MadeKeysServeUntilDisposed) {
  RYX::Window window(RYX::Keys::StyleDocumentWindow(), false, true);
  auto* pane = new RYX::Pane(window.GetContentPane(), Rect{20, 30, 120, 230});
  auto* button = new RYX::PushButton(pane, Rect{5, 6, 25, 86}, U"OK");
  auto* handle = reinterpret_cast<RYXVisualObjectRef>(static_cast<RYX::VisualObject*>(button));

  const RYXIdentifier* inWindow = nullptr;
  ASSERT_EQ(ids_->Create("Rect_ItemBoundsInWindow", &inWindow), 0);
  ZEKRect made{}, own{};
  ASSERT_EQ(object_->GetRect(handle, inWindow, &made), 0);
  const RYX::ID key = RYX::Keys::RectItemBoundsInWindow();
  ASSERT_EQ(object_->GetRect(handle, reinterpret_cast<const RYXIdentifier*>(&key), &own),
            kErrToolkitParameter)
      << "a key the suites did not hand out";
  Rect expected{};
  button->GetRect(key, expected);
  EXPECT_EQ((std::vector<int16_t>{made.top, made.left, made.bottom, made.right}),
            (std::vector<int16_t>{expected.top, expected.left, expected.bottom, expected.right}));

  ASSERT_EQ(ids_->Dispose(inWindow), 0);
  const ZEKRect sentinel{-1, -1, -1, -1};
  ZEKRect after = sentinel;
  EXPECT_EQ(object_->GetRect(handle, inWindow, &after), kErrToolkitParameter);
  EXPECT_EQ(after.top, sentinel.top);
}

// Dispose frees only what Create made, once; everything else is 'PARM' and frees nothing.
TEST_F(IDSuiteTest, DisposesOnlyWhatItMade) {
  const RYXIdentifier* statics[2] = {};
  ASSERT_EQ(item_->GetIDs(statics, RYX_ID_SET, sizeof statics), 0);
  const RYXIdentifier* disposed = nullptr;
  ASSERT_EQ(ids_->Create("Rect_ItemBoundsInParent", &disposed), 0);
  ASSERT_EQ(ids_->Dispose(disposed), 0);
  const RYX::ID onStack("Rect_ItemBoundsInParent");
  const RYXIdentifier* const refused[] = {
      nullptr,
      statics[0],
      statics[1],
      disposed,
      reinterpret_cast<const RYXIdentifier*>(uintptr_t{1}),
      reinterpret_cast<const RYXIdentifier*>(&onStack),
  };
  for (const RYXIdentifier* handle : refused) {
    EXPECT_EQ(ids_->Dispose(handle), kErrToolkitParameter) << handle;
  }
  // The toolkit's own keys still serve.
  EXPECT_EQ(KeyAt(statics[0]), RYX::Keys::RectItemBoundsInParent());
  EXPECT_EQ(KeyAt(statics[1]), RYX::Keys::RectItemBoundsInWindow());
}

// The empty text and long texts are texts like any other.
TEST_F(IDSuiteTest, MakesKeysOfAnyText) {
  const std::string texts[] = {"", std::string(64 * 1024, 'k'), "caf\xC3\xA9", "\x7F\xFF"};
  for (const std::string& text : texts) {
    EXPECT_EQ(KeyAt(Make(text.c_str())), RYX::ID(text.c_str())) << text.size();
  }
}

// 10^5 distinct texts give 10^5 distinct live handles, each of its own text's key.
TEST_F(IDSuiteTest, KeepsManyDistinctIdentifiers) {
  constexpr int kCount = 100000;
  std::vector<const RYXIdentifier*> handles;
  handles.reserve(kCount);
  for (int i = 0; i < kCount; ++i) {
    const std::string text = "Many_" + std::to_string(i);
    const RYXIdentifier* made = nullptr;
    ASSERT_EQ(ids_->Create(text.c_str(), &made), 0);
    handles.push_back(made);
  }
  for (int i = 0; i < kCount; i += 997) {
    EXPECT_EQ(KeyAt(handles[i]), RYX::ID(("Many_" + std::to_string(i)).c_str()));
  }
  for (const RYXIdentifier* handle : handles)
    ASSERT_EQ(ids_->Dispose(handle), 0);
}

}  // namespace
