// The platform text edit's engines, text, layout, hiding and selection on real stand-in engines.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/Script.h>
#include <sim/Faults.h>
#include <sim/TextObjects.h>

#include "TextEditFixture.h"
#include "carbon/drawing/MacDrawer.h"
#include "carbon/items/TextItemProcessState.h"
#include "carbon/windows/OSStatusException.h"
#include "frame/ErrorCodes.h"
#include "model/dialogs/ItemTypeNames.h"

namespace {

// Exercises the platform text edit on its two engines, the classic TextEdit record and the MLTE
// object, and reads the outcome back from the simulated system. Value-parameterized tests take the
// engine from GetParam, and the others fix it because the behaviour belongs to one engine or
// differs between the two. A test calls Open before it adds items, and Add returns null when an
// item could not be made, so the pointer is asserted before use. Failures are arranged with
// sim::Fail just ahead of the call that is to meet them. Notifications pile up in
// dialog().notifiers, which is cleared right before the step being watched.
constexpr const char* kPreSelection = "1 ZEK Pre Selection Change Notification";
constexpr const char* kSelection = "1 ZEK Text Selection Change Notification";
constexpr const char* kPassword = ZEKItemType::kPasswordTextEdit;

class MacTextEditTest : public TextEditFixture {};

class EngineTest : public TextEditFixture, public ::testing::WithParamInterface<Engine> {};

TEST_F(MacTextEditTest, EngineChoice) {
  struct Case {
    const char* name;
    const char* type;
    uint32_t options;
    uint32_t contextOptions;
    SInt32 carbonVersion;
    bool failInit;
    bool mlte;
  };
  // MLTE may be requested by the item's own options or by the dialog's context, and either is
  // enough. The password, Carbon 0x10F and failed start rows also request it yet expect TextEdit,
  // so the request is a preference: the item is still made, on the other engine.
  const Case cases[] = {
      {"plain", MacTextEdit::kTypeName, 0, 0, 0x160, false, false},
      {"creation option", MacTextEdit::kTypeName, MacTextEdit::kMLTEOption, 0, 0x160, false, true},
      {"context option", MacTextEdit::kTypeName, 0, MacTextEdit::kContextMLTEOption, 0x160, false,
       true},
      {"read-only", MacTextEdit::kReadOnlyTypeName, MacTextEdit::kMLTEOption, 0, 0x160, false,
       true},
      {"password", kPassword, MacTextEdit::kMLTEOption, 0, 0x160, false, false},
      {"old Carbon", MacTextEdit::kTypeName, MacTextEdit::kMLTEOption, 0, 0x10F, false, false},
      {"engine start fails", MacTextEdit::kTypeName, 0, MacTextEdit::kContextMLTEOption, 0x160,
       true, false},
  };
  for (const Case& c : cases) {
    // The Carbon version belongs to the simulated world, so each row needs a fresh one, in place
    // before the dialog opens.
    sim::WorldConfig world;
    world.gestalt[FourCC("cbon")] = c.carbonVersion;
    Restart(world);
    // This has to stand between Restart and Open, because opening with the context option is what
    // starts the engine. kAlways makes a later attempt fail too.
    if (c.failInit) sim::Fail(sim::Api::TXNInitTextension).With(-50).Times(sim::kAlways);
    Open(c.contextOptions);
    MacTextEdit* edit =
        dynamic_cast<MacTextEdit*>(dialog().CreateItem(1, c.type, kEditBounds, {}, 0, c.options));
    ASSERT_NE(edit, nullptr) << c.name;
    EXPECT_EQ(edit->UsesMLTE(), c.mlte) << c.name;
    // Exactly one of the two engine handles may be set. Checking both shows which engine was
    // really built, not just what the flag says.
    EXPECT_EQ(edit->GetTXNObject() != nullptr, c.mlte) << c.name;
    EXPECT_EQ(edit->GetTEHandle() != nullptr, !c.mlte) << c.name;
    EXPECT_STREQ(edit->GetItemType(), c.type) << c.name;
  }
}

TEST_F(MacTextEditTest, KindsOfThePlatformDialog) {
  Open();
  MacTextEdit* readOnly = Add(1, Engine::kTextEdit, MacTextEdit::kReadOnlyTypeName);
  MacTextEdit* password = Add(2, Engine::kTextEdit, kPassword);
  ASSERT_NE(readOnly, nullptr);
  ASSERT_NE(password, nullptr);
  // Read-only and password are separate properties: a password edit still accepts typing.
  EXPECT_TRUE(readOnly->IsReadOnly());
  EXPECT_FALSE(password->IsReadOnly());
  EXPECT_TRUE(password->IsPassword());
  EXPECT_STREQ(password->GetItemType(), kPassword);
}

TEST_P(EngineTest, AnEngineThatCannotBeMadeDiscardsTheItem) {
  Open();
  const bool mlte = GetParam() == Engine::kMLTE;
  // No object and no status: the item is out of memory.
  sim::Fail(mlte ? sim::Api::TXNNewObject : sim::Api::TENew).With(noErr);
  // Built by hand instead of through the dialog, so that the code returned by DefaultInit can be
  // read. Add would show no more than a null pointer.
  MacTextEdit direct(&dialog(), 7, kEditBounds, {}, 0, mlte ? MacTextEdit::kMLTEOption : 0);
  EXPECT_EQ(direct.DefaultInit(), kErrListOutOfMemory);

  // Arranged a second time because the first failure was used up by the item built by hand.
  sim::Fail(mlte ? sim::Api::TXNNewObject : sim::Api::TENew).With(noErr);
  EXPECT_EQ(Add(1, GetParam()), nullptr);
  EXPECT_EQ(dialog().GetItem(1), nullptr);
  if (mlte) {
    // A real status takes another path than a missing object with noErr: it leaves item creation
    // as an exception. Only MLTE has this case, since TENew returns a handle and no status. Either
    // way the dialog must not keep the item.
    sim::Fail(sim::Api::TXNNewObject).With(-108);
    EXPECT_THROW(Add(2, GetParam()), OSStatusException);
    EXPECT_EQ(dialog().GetItem(2), nullptr);
    // The object's first controls are a wish: a refused one leaves the item made.
    sim::Fail(sim::Api::TXNSetTXNObjectControls).With(-50).Times(3);
    EXPECT_NE(Add(3, GetParam()), nullptr);
  }
}

TEST_P(EngineTest, TextGoesIntoTheEngineAndComesBack) {
  Open();
  MacTextEdit* first = Add(1, GetParam());
  MacTextEdit* second = Add(2, GetParam());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  first->SetText("Hello");
  second->SetText("World");
  // Read only after both items have been filled, so that state shared between two engines would
  // show as the second text in the first item.
  const ZEKString a = first->GetText();
  const ZEKString b = second->GetText();
  EXPECT_EQ(Narrow(a), "Hello");
  EXPECT_EQ(Narrow(b), "World");
  if (GetParam() == Engine::kMLTE) {
    EXPECT_EQ(sim::TextObject(first->GetTXNObject()).utf8, "Hello");
  } else {
    // On TextEdit a plain item keeps the same characters in the record and in the working text.
    // They part ways only for a password.
    EXPECT_EQ(RecordText(*first), "Hello");
    EXPECT_EQ(Narrow(first->WorkingText()), "Hello");
  }
  // The stored text is cut at the maximum before the engine sees it.
  first->SetMaxTextLength(4);
  first->SetText("abcdefgh");
  EXPECT_EQ(Narrow(first->GetText()), "abcd");
  first->SetText("");
  EXPECT_TRUE(first->GetText().IsEmpty());
}

TEST_F(MacTextEditTest, APasswordRecordHoldsBulletsAndTheWorkingTextTheCharacters) {
  Open();
  MacTextEdit* password = Add(1, Engine::kMLTE, kPassword);
  ASSERT_NE(password, nullptr);
  password->SetText("abc");
  // 0xA5 is the bullet in Mac Roman, one byte for each character, so three letters give three
  // bullets. GetText therefore has to answer from the working text, as the record no longer knows
  // the letters.
  EXPECT_EQ(RecordText(*password), "\xA5\xA5\xA5");
  EXPECT_EQ(Narrow(password->GetText()), "abc");
  // A bullet is wider than nothing: the destination follows the bullets, not an empty text.
  EXPECT_GE(Record(*password).destRect.right - Record(*password).destRect.left,
            Record(*password).viewRect.right - Record(*password).viewRect.left);
}

TEST_F(MacTextEditTest, TheSameTextAgainChangesNothingOnTextEdit) {
  Open();
  MacTextEdit* edit = Add(1, Engine::kTextEdit);
  ASSERT_NE(edit, nullptr);
  edit->SetText("same");
  // A partial selection serves as a marker: if the second SetText rewrote the record, 1 to 3 would
  // not survive. The list is cleared after this call because selecting notifies as well.
  edit->SetSelectionRange(1, 3);
  dialog().notifiers.clear();
  edit->SetText("same");
  EXPECT_TRUE(dialog().notifiers.empty());
  EXPECT_EQ(Record(*edit).selStart, 1);
  EXPECT_EQ(Record(*edit).selEnd, 3);
}

TEST_F(MacTextEditTest, TheViewHoldsWholeLines) {
  Open();
  ZEKFontMetrics metrics{};
  {
    MacDrawer drawer(GetWindowPortOf(dialog().GetWindowRef()), kEditBounds, 0, false,
                     DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
    drawer.GetFontMetrics(metrics);
  }
  // Measured on the dialog's port instead of written as a number, so the expectations below follow
  // the font.
  const int32_t line = metrics.height + metrics.leading;
  // The first case needs a view of 10 to be lower than one line; with a smaller font it would test
  // nothing.
  ASSERT_GT(line, 10);
  struct Case {
    int32_t viewHeight;
    int32_t lines;
  };
  // A view lower than a line is raised to one line, two and a half lines are cut to two, and an
  // exact three stay three.
  for (const Case c : {Case{10, 1}, Case{2 * line + line / 2, 2}, Case{3 * line, 3}}) {
    // The item is 6 higher than its view, 3 at the top and 3 at the bottom: a view of 10 gives an
    // item from 10 to 26.
    const ZEKRect bounds{10, 10, static_cast<int16_t>(16 + c.viewHeight), 110};
    MacTextEdit* edit = Add(0, Engine::kTextEdit, MacTextEdit::kTypeName, bounds);
    ASSERT_NE(edit, nullptr);
    const TERec& record = Record(*edit);
    EXPECT_EQ(record.viewRect.bottom - record.viewRect.top, c.lines * line) << c.viewHeight;
    // A destination lower than a line takes the font's height without leading.
    EXPECT_EQ(record.lineHeight, c.viewHeight < line ? metrics.height : line) << c.viewHeight;
  }
}

TEST_F(MacTextEditTest, AReversedSelectionKeepsItsActiveEnd) {
  Open();
  MacTextEdit* edit = Add(1, Engine::kTextEdit);
  ASSERT_NE(edit, nullptr);
  edit->SetText("0123456789");
  dialog().notifiers.clear();
  edit->SetSelectionRange(5, 2);
  // The record keeps its offsets in ascending order, so 5 to 2 is stored as 2 to 5. The item has
  // to remember the direction itself for GetSelectionRange to return 5 and 2.
  EXPECT_EQ(Record(*edit).selStart, 2);
  EXPECT_EQ(Record(*edit).selEnd, 5);
  int32_t start = 0;
  int32_t end = 0;
  edit->GetSelectionRange(start, end);
  EXPECT_EQ(start, 5);
  EXPECT_EQ(end, 2);
  EXPECT_EQ(dialog().notifiers, (std::vector<std::string>{kPreSelection, kSelection}));
  dialog().notifiers.clear();
  // The repeat must be compared with the remembered direction. Compared with the record's 2 to 5,
  // it would look like a change and notify again.
  edit->SetSelectionRange(5, 2);
  EXPECT_TRUE(dialog().notifiers.empty());
}

TEST_P(EngineTest, SelectionRoundTrips) {
  Open();
  MacTextEdit* edit = Add(1, GetParam());
  ASSERT_NE(edit, nullptr);
  edit->SetText("0123456789");
  dialog().notifiers.clear();
  edit->SetSelectionRange(3, 7);
  int32_t start = 0;
  int32_t end = 0;
  edit->GetSelectionRange(start, end);
  EXPECT_EQ(start, 3);
  EXPECT_EQ(end, 7);
  EXPECT_EQ(dialog().notifiers, (std::vector<std::string>{kPreSelection, kSelection}));
}

TEST_F(MacTextEditTest, JustificationOnBothEngines) {
  struct Case {
    int32_t justify;
    short alignment;
    UInt32 just;
    UInt32 noWrap;
  };
  // A value outside 0 to 2, here 9, is treated as left. On MLTE only left alignment turns wrapping
  // off: 1 gives justification 4 with the no-wrap value 0, while 0 and 9 give 1 and 1.
  const Case cases[] = {
      {0, teFlushLeft, 1, 1}, {1, teCenter, 4, 0}, {2, teFlushRight, 2, 0}, {9, teFlushLeft, 1, 1}};
  Open();
  MacTextEdit* record = Add(1, Engine::kTextEdit);
  MacTextEdit* object = Add(2, Engine::kMLTE);
  ASSERT_NE(record, nullptr);
  ASSERT_NE(object, nullptr);
  for (const Case& c : cases) {
    record->SetJustify(c.justify);
    object->SetJustify(c.justify);
    EXPECT_EQ(Record(*record).just, c.alignment) << c.justify;
    const sim::TextObjectInfo info = sim::TextObject(object->GetTXNObject());
    EXPECT_EQ(info.controls.at(kTXNJustificationTag).uValue, c.just) << c.justify;
    EXPECT_EQ(info.controls.at(kTXNWordWrapStateTag).uValue, c.noWrap) << c.justify;
    // The object's privileges come back after the change.
    EXPECT_EQ(info.controls.at(kTXNIOPrivilegesTag).uValue, 0u) << c.justify;
  }
}

TEST_P(EngineTest, AHiddenFrameLiesOffscreenAndComesBackOnce) {
  Open();
  for (const int16_t left : {int16_t{20}, int16_t{-5000}, int16_t{20000}}) {
    MacTextEdit* edit = Add(0, GetParam(), MacTextEdit::kTypeName,
                            {10, left, 32, static_cast<int16_t>(left + 100)});
    ASSERT_NE(edit, nullptr);
    const int32_t shown = FrameLeft(*edit);
    // The text frame starts 3 inside the item's left edge.
    EXPECT_EQ(shown, left + 3);
    // The record's 16 bits wrap, and the shift back undoes the wrap; the object's frame reads
    // clamped.
    const int32_t hidden = GetParam() == Engine::kMLTE
                               ? std::min(shown + MacTextEdit::kOffscreenShift, 32767)
                               : static_cast<int16_t>(shown + MacTextEdit::kOffscreenShift);
    edit->Show(false);
    EXPECT_FALSE(edit->IsFrameOnScreen()) << left;
    EXPECT_EQ(FrameLeft(*edit), hidden) << left;
    edit->Show(true);
    // The second call must do nothing. Shifting back twice would put the frame one whole shift to
    // the left of its place.
    edit->Show(true);
    EXPECT_TRUE(edit->IsFrameOnScreen()) << left;
    EXPECT_EQ(FrameLeft(*edit), shown) << left;
    // Moving a hidden item keeps its frame away.
    edit->Show(false);
    // Only top and bottom move, by 2, so the same hidden and shown left edges are still the right
    // expectation.
    edit->SetBoundsRect({12, left, 34, static_cast<int16_t>(left + 100)});
    EXPECT_EQ(FrameLeft(*edit), hidden) << left;
    edit->Show(true);
    EXPECT_EQ(FrameLeft(*edit), shown) << left;
  }
}

// Runs each TEST_P of EngineTest once per engine and puts the engine's name into the test's name.
INSTANTIATE_TEST_SUITE_P(BothEngines, EngineTest,
                         ::testing::Values(Engine::kTextEdit, Engine::kMLTE),
                         [](const auto& info) { return EngineName(info.param); });

TEST_F(MacTextEditTest, ManyItemsLeaveNothingBehind) {
  Open();
  // The first MLTE focus installs the application handler, which stays to the shutdown.
  MacTextEdit* first = Add(1, Engine::kMLTE);
  ASSERT_NE(first, nullptr);
  first->Activate(true);
  first->Destroy();
  // The baselines are taken after one item has come and gone, so the application handler it
  // installed is counted both before and after the loop.
  const std::size_t records = sim::LiveCount(sim::ObjectKind::TERecord);
  const std::size_t objects = sim::LiveCount(sim::ObjectKind::TXNObject);
  const std::size_t handlers = sim::LiveCount(sim::ObjectKind::EventHandler);
  const std::size_t procedures = sim::LiveCount(sim::ObjectKind::EventHandlerUPP);
  const char* types[] = {MacTextEdit::kTypeName, MacTextEdit::kReadOnlyTypeName, kPassword};
  for (int round = 0; round < 100; ++round) {
    for (Engine engine : {Engine::kTextEdit, Engine::kMLTE}) {
      for (const char* type : types) {
        // Id 1 is free again after each Destroy. A password asked for on MLTE still gets a record,
        // so each round makes four records and two objects, 400 and 200 in all.
        MacTextEdit* edit = Add(1, engine, type);
        ASSERT_NE(edit, nullptr);
        edit->SetText("secret");
        // Every tenth round destroys its items while they are active, the other rounds without
        // activation, so both ways of going away are counted.
        if (round % 10 == 0) edit->Activate(true);
        edit->Destroy();
      }
    }
  }
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::TERecord), records);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::TXNObject), objects);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::EventHandler), handlers);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::EventHandlerUPP), procedures);
}

TEST_F(MacTextEditTest, ThePlatformStartsAndStopsTheEngine) {
  // The context option starts MLTE with the platform, before any item asks for it.
  Open(MacTextEdit::kContextMLTEOption);
  EXPECT_TRUE(sim::Textension().initialized);
  EXPECT_TRUE(TextItems().mlteInitialized);
  MacTextEdit* edit = Add(1, Engine::kMLTE);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->Activate(true), 0);
  EXPECT_EQ(edit->Activate(false), 0);
  // The item is inactive but still exists here, so shutdown has to stop the engine and drop the
  // handler without waiting for the item to be destroyed.
  EXPECT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_FALSE(sim::Textension().initialized);
  EXPECT_FALSE(TextItems().mlteInitialized);
  EXPECT_EQ(TextItems().applicationHandler, nullptr);
  EXPECT_EQ(TextItems().applicationHandlerUPP, nullptr);
}

}  // namespace
