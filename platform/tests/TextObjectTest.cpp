/*
 * Drives multi-line and single-line MLTE text objects through TXN calls and scripted input, and
 * checks their text, selection, undo state, scrap, scrolling and pixels. The fixture puts one
 * counting handler on the window and another on the application, so a test can tell whether a key
 * event was swallowed, taken by the object or passed on. Results are mostly read from the
 * simulator's own view of the object, not through the calls under test. Input is queued first and
 * takes effect when the event loop is pumped, so state must be checked after Play.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <mac/CarbonEvents.h>
#include <mac/MacErrors.h>
#include <mac/MacMemory.h>
#include <mac/MacTextEditor.h>
#include <mac/MacWindows.h>
#include <mac/Scrap.h>
#include <sim_gtest.h>

namespace {

// These are virtual key codes, which name a key by its position and not by the character it types.
constexpr UInt16 kReturnKey = 0x24;
constexpr UInt16 kBackspaceKey = 0x33;
constexpr UInt16 kHomeKey = 0x73;
constexpr UInt16 kForwardDeleteKey = 0x75;
constexpr UInt16 kEndKey = 0x77;
constexpr UInt16 kPageUpKey = 0x74;
constexpr UInt16 kPageDownKey = 0x79;
constexpr UInt16 kLeftKey = 0x7B;
// A Rect lists top, left, bottom, right, so the frame is 40 pixels high and 200 wide. It is local
// to the window, whose content starts at (100, 100) on the screen.
constexpr Rect kFrame{10, 10, 50, 210};

// Gives the units as they lie in memory, two bytes each and without a terminator: u"XY" becomes
// four bytes. The string keeps embedded zero bytes because it is built from a length.
std::string Bytes(std::u16string_view units) {
  return {reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t)};
}

// A shown window with a client 'text' 2 handler installed before any object takes the focus; the
// handler counts what reaches it and answers clientAnswer. The application counts what the
// window passes on.
class TextObjectTest : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    const Rect content{100, 100, 300, 400};
    ASSERT_EQ(
        CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &content, &window_),
        noErr);
    ShowWindow(window_);
    upp_ = NewEventHandlerUPP(&ClientText);
    // One event type serves both handlers. An event that the window's handlers decline goes on to
    // the application target, which is how the second handler sees it.
    const EventTypeSpec text{kEventClassTextInput, kEventTextInputUnicodeForKeyEvent};
    ASSERT_EQ(InstallEventHandler(GetWindowEventTarget(window_), upp_, 1, &text, this, &client_),
              noErr);
    appUpp_ = NewEventHandlerUPP(&ApplicationText);
    ASSERT_EQ(InstallEventHandler(GetApplicationEventTarget(), appUpp_, 1, &text, this, &app_),
              noErr);
  }

  // The objects go while their window still exists, and each handler is removed before its UPP is
  // disposed, so no installed handler is left pointing at a disposed UPP.
  void TearDown() override {
    for (TXNObject object : objects_)
      TXNDeleteObject(object);
    RemoveEventHandler(client_);
    DisposeEventHandlerUPP(upp_);
    RemoveEventHandler(app_);
    DisposeEventHandlerUPP(appUpp_);
    DisposeWindow(window_);
    SimTest::TearDown();
  }

  // Records the object for TearDown, so the test doesn't own it and must use Delete to dispose of
  // it early. The object is neither active nor focused yet, which is enough for programmatic edits
  // but not for typing.
  TXNObject Make(TXNFrameOptions options = kTXNSingleLineOnlyMask, Rect frame = kFrame) {
    TXNObject object = nullptr;
    EXPECT_EQ(TXNNewObject(nullptr, window_, &frame, options, kTXNTextEditStyleFrameType,
                           kTXNTextensionFile, kTXNUnicodeEncoding, &object, nullptr, nullptr),
              noErr);
    objects_.push_back(object);
    return object;
  }

  TXNObject Focused(TXNFrameOptions options = kTXNSingleLineOnlyMask) {
    TXNObject object = Make(options);
    TXNActivate(object, 0, kScrollBarsAlwaysActive);
    TXNFocus(object, true);
    return object;
  }

  // Takes the object off the list as well, since TearDown would otherwise delete it a second time.
  // An object that was never on the list is fine too: the erase then finds nothing.
  void Delete(TXNObject object) {
    TXNDeleteObject(object);
    std::erase(objects_, object);
  }

  // Replaces the whole text, as the range runs from 0 to the end. The length is passed in bytes,
  // hence the doubling. A failed assertion here returns from this helper only; the calling test
  // carries on.
  static void Set(TXNObject object, std::u16string_view text) {
    ASSERT_EQ(
        TXNSetData(object, kTXNUnicodeTextData, text.data(), text.size() * 2, 0, kTXNEndOffset),
        noErr);
  }

  static std::u16string Text(TXNObject object) { return sim::TextObject(object).utf16; }

  // The parameter is unused because the chained calls have queued their steps by the time this is
  // entered. Taking it lets a test write the script and its playback as one expression.
  static void Play(sim::InputScript&) { sim::PumpUntilIdle(); }

  WindowRef window_ = nullptr;
  // The default lets events travel on past the client; a test sets noErr to stop them there.
  OSStatus clientAnswer_ = eventNotHandledErr;
  int clientSeen_ = 0;
  int textAtApplication_ = 0;  // text events no handler of the window took

 private:
  static OSStatus ClientText(EventHandlerCallRef, EventRef, void* data) {
    auto& self = *static_cast<TextObjectTest*>(data);
    // Counted before answering, so swallowed events are included.
    ++self.clientSeen_;
    return self.clientAnswer_;
  }

  static OSStatus ApplicationText(EventHandlerCallRef, EventRef, void* data) {
    ++static_cast<TextObjectTest*>(data)->textAtApplication_;
    // Ends the event here, so each one that gets this far is counted once.
    return noErr;
  }

  EventHandlerUPP upp_ = nullptr;
  EventHandlerRef client_ = nullptr;
  EventHandlerUPP appUpp_ = nullptr;
  EventHandlerRef app_ = nullptr;
  std::vector<TXNObject> objects_;
};

TEST_F(TextObjectTest, SetDataReadsOffsetsAndBothEncodings) {
  struct Case {
    const char* name;
    TXNDataType type;
    std::string data;
    TXNOffset start;
    TXNOffset end;
    std::u16string expected;
  };
  // The original text is "hello" in each case, and offsets count characters. Reversed offsets 4
  // and 1 become the range 1 to 4, so "ell" is replaced and "hXo" is left. In the 'TEXT' case the
  // byte 0x8E is an e with an acute accent in Mac Roman, so two bytes of input become two UTF-16
  // units.
  const Case cases[] = {
      {"end offsets append", kTXNUnicodeTextData, Bytes(u"XY"), kTXNEndOffset, kTXNEndOffset,
       u"helloXY"},
      {"offsets from 0x80000000 read as 0", kTXNUnicodeTextData, Bytes(u"X"), 0x80000000u, 1,
       u"Xello"},
      {"reversed offsets are ordered", kTXNUnicodeTextData, Bytes(u"X"), 4, 1, u"hXo"},
      {"past the end is the end", kTXNUnicodeTextData, Bytes(u"X"), 2, 100, u"heX"},
      {"an odd 'utxt' byte is dropped", kTXNUnicodeTextData, Bytes(u"X") + 'Z', 0, 0, u"Xhello"},
      {"'TEXT' is in the system script", kTXNTextData, "\x8E!", 0, kTXNEndOffset, u"\u00E9!"},
      {"empty data deletes", kTXNUnicodeTextData, "", 1, 4, u"ho"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TXNObject object = Make();
    Set(object, u"hello");
    // Taken after Set, which is a change itself. The call under test must then add exactly one,
    // even when it only deletes.
    const ItemCount before = TXNGetChangeCount(object);
    EXPECT_EQ(TXNSetData(object, c.type, c.data.data(), c.data.size(), c.start, c.end), noErr);
    EXPECT_EQ(Text(object), c.expected);
    EXPECT_EQ(TXNDataSize(object), c.expected.size() * 2);
    EXPECT_EQ(TXNGetChangeCount(object), before + 1);
  }
  // A type that is neither of the two text types is refused before anything is counted, so a new
  // object stays at zero.
  TXNObject object = Make();
  EXPECT_EQ(TXNSetData(object, FourCC("PICT"), "x", 1, 0, 0), paramErr);
  EXPECT_EQ(TXNGetChangeCount(object), 0u);
}

TEST_F(TextObjectTest, GetDataEncodedGivesANewHandleInEitherEncoding) {
  TXNObject object = Make();
  Set(object, u"a\u00E9b");
  // Offsets are in characters whichever encoding is asked for: starting at 1 skips "a" and gives
  // two units, or four bytes, as Unicode. An empty range still succeeds, with a handle of size
  // zero.
  const struct {
    TXNDataType type;
    TXNOffset start;
    TXNOffset end;
    std::string expected;
  } cases[] = {{kTXNUnicodeTextData, 1, kTXNEndOffset, Bytes(u"\u00E9b")},
               {kTXNTextData, 0x80000000u, 2, "a\x8E"},
               {kTXNTextData, 2, 2, ""}};
  for (const auto& c : cases) {
    Handle data = nullptr;
    ASSERT_EQ(TXNGetDataEncoded(object, c.start, c.end, &data, c.type), noErr);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(*data, static_cast<std::size_t>(GetHandleSize(data))), c.expected);
    // The handle is a copy that belongs to the caller, so each case has to dispose of its own.
    DisposeHandle(data);
  }
  Handle untouched = nullptr;
  EXPECT_EQ(TXNGetDataEncoded(object, 0, 1, &untouched, FourCC("PICT")), paramErr);
  EXPECT_EQ(untouched, nullptr);
}

// 'iopv' 1 (set by the read-only frame option) refuses every programmatic change until it is
// cleared; a clear-all goes back to the frame's own controls; any tag is stored.
TEST_F(TextObjectTest, ReadOnlyRefusesProgrammaticEditsUntilCleared) {
  TXNObject object = Make(kTXNReadOnlyMask);
  EXPECT_EQ(sim::TextObject(object).controls.at(kTXNIOPrivilegesTag).uValue, 1u);
  // Selecting is allowed on a read-only object. With a selection and a text scrap in place, cut,
  // clear and paste all have something to work on, so the paramErr below can only come from the
  // privilege and not from an empty range or scrap.
  TXNSetSelection(object, 0, kTXNEndOffset);
  sim::SetScrap({{kScrapFlavorTypeText, "p"}});
  // The qualifier is needed because the variable's own name is already in scope in its initializer
  // and would hide the QuickDraw style constant.
  const TXNTypeAttributes bold{kTXNQDFontStyleAttribute, 1, {.dataValue = ::bold}};
  // Elements of a braced list are evaluated from left to right, so the five calls run in the order
  // written.
  const std::vector<OSStatus> refused{TXNSetData(object, kTXNUnicodeTextData, u"x", 2, 0, 0),
                                      TXNCut(object), TXNPaste(object), TXNClear(object),
                                      TXNSetTypeAttributes(object, 1, &bold, 0, kTXNEndOffset)};
  EXPECT_EQ(refused, std::vector<OSStatus>(5, paramErr));
  EXPECT_EQ(TXNGetChangeCount(object), 0u);

  // Tags and values pair up by index. Passing false for clear-all keeps the controls that aren't
  // listed.
  const TXNControlTag tags[] = {kTXNIOPrivilegesTag, kTXNJustificationTag, FourCC("zzzz")};
  TXNControlData values[] = {{.uValue = 0}, {.uValue = 4}, {.uValue = 7}};
  ASSERT_EQ(TXNSetTXNObjectControls(object, false, 3, tags, values), noErr);
  Set(object, u"ok");
  EXPECT_EQ(Text(object), u"ok");

  const TXNControlTag read[] = {kTXNJustificationTag, FourCC("zzzz"), kTXNDrawCaretWhenInactiveTag};
  TXNControlData got[3] = {};
  ASSERT_EQ(TXNGetTXNObjectControls(object, 3, read, got), noErr);
  EXPECT_EQ(got[0].uValue, 4u);
  EXPECT_EQ(got[1].uValue, 7u);
  EXPECT_EQ(got[2].uValue, 0u);  // never set

  // Clearing drops the justification to 0 but brings the read-only privilege back to 1, because
  // that one comes from the option the object was made with.
  ASSERT_EQ(TXNSetTXNObjectControls(object, true, 0, nullptr, nullptr), noErr);
  ASSERT_EQ(TXNGetTXNObjectControls(object, 2, read, got), noErr);
  EXPECT_EQ(got[0].uValue, 0u);
  EXPECT_EQ(sim::TextObject(object).controls.at(kTXNIOPrivilegesTag).uValue, 1u);
}

// Each change is one undo step under its action key (TXNSetData's is typing); undo and redo swap
// the text back and forth and count as changes; a new change drops the redo step.
TEST_F(TextObjectTest, UndoAndRedoStepsKeepTheirActionKey) {
  const TXNTypeAttributes bold{kTXNQDFontStyleAttribute, 1, {.dataValue = ::bold}};
  // Each act starts with "bc" selected in "abcdef". The typing case sends two separate text
  // events, the first replacing the selection, and expects both to come back with a single undo.
  const struct {
    const char* name;
    TXNActionKey key;
    std::u16string after;
    std::function<void(TXNObject)> act;
  } cases[] = {
      {"typing", kTXNTypingAction, u"axydef",
       [](TXNObject) { Play(sim::Input().Text(u"x").Text(u"y")); }},
      {"cut", kTXNCutAction, u"adef", [](TXNObject o) { EXPECT_EQ(TXNCut(o), noErr); }},
      {"paste", kTXNPasteAction, u"aZdef",
       [](TXNObject o) {
         sim::SetScrap({{kScrapFlavorTypeUnicode, Bytes(u"Z")}});
         EXPECT_EQ(TXNPaste(o), noErr);
       }},
      {"clear", kTXNClearAction, u"adef", [](TXNObject o) { EXPECT_EQ(TXNClear(o), noErr); }},
      {"style", kTXNChangeFontAction, u"abcdef",
       [&](TXNObject o) { EXPECT_EQ(TXNSetTypeAttributes(o, 1, &bold, 1, 3), noErr); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TXNObject object = Focused();
    Set(object, u"abcdef");
    TXNSetSelection(object, 1, 3);
    c.act(object);
    // 99 matches none of the expected action keys, so an unwritten key can't pass for one.
    TXNActionKey key = 99;
    ASSERT_TRUE(TXNCanUndo(object, &key));
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(Text(object), c.after);
    // Only the style case should leave a run here. Comparing the count after redo shows that undo
    // and redo carry the attributes along with the text.
    const std::size_t runs = sim::TextObject(object).runs.size();

    const ItemCount before = TXNGetChangeCount(object);
    TXNUndo(object);
    EXPECT_EQ(Text(object), u"abcdef");
    EXPECT_TRUE(sim::TextObject(object).runs.empty());
    // Only one step is kept. Set was a change too, yet once the act is undone nothing remains to
    // undo. It also shows that typing doesn't join the step Set made, although both use the typing
    // key, since the undo stopped at "abcdef" and not at an empty text.
    EXPECT_FALSE(TXNCanUndo(object, nullptr));
    key = 99;
    ASSERT_TRUE(TXNCanRedo(object, &key));
    EXPECT_EQ(key, c.key);
    TXNRedo(object);
    EXPECT_EQ(Text(object), c.after);
    EXPECT_EQ(sim::TextObject(object).runs.size(), runs);
    EXPECT_EQ(TXNGetChangeCount(object), before + 2);

    TXNUndo(object);
    // Clear has something to remove because undo also restored the selection from 1 to 3; the
    // "adef" at the end confirms it.
    ASSERT_EQ(TXNClear(object), noErr);  // a new change drops the redo step
    EXPECT_FALSE(TXNCanRedo(object, nullptr));
    Set(object, u"new");
    key = 99;
    ASSERT_TRUE(TXNCanUndo(object, &key));
    EXPECT_EQ(key, kTXNTypingAction);
    // Set's step has replaced the one from Clear, so this undo stops at "adef" and doesn't go back
    // to "abcdef".
    TXNUndo(object);
    EXPECT_EQ(Text(object), u"adef");
  }
}

// Runs follow the text, so typing at the end of a coloured text stays coloured, and colouring it
// again (as a client does before every draw) is no change: the typing stays the step to undo.
TEST_F(TextObjectTest, StylingTextAsItIsStyledIsNoChange) {
  TXNObject object = Focused();
  Set(object, u"abc");
  const RGBColor red{0xFFFF, 0, 0};
  // A colour is larger than the four-byte dataValue, so it is passed by pointer with its size. The
  // cast drops const because dataPtr is a plain void pointer; red has to outlive the calls that
  // use it.
  const TXNTypeAttributes color{kTXNQDFontColorAttribute, sizeof red, {.dataPtr = (void*)&red}};
  const auto colour = [&] {
    ASSERT_EQ(TXNSetTypeAttributes(object, 1, &color, 0, kTXNEndOffset), noErr);
  };
  colour();
  TXNSetSelection(object, kTXNEndOffset, kTXNEndOffset);
  Play(sim::Input().Text(u"x"));
  // Read between the typing and the second colouring, so that any change counted by the latter
  // would show.
  const ItemCount typed = TXNGetChangeCount(object);
  colour();
  EXPECT_EQ(TXNGetChangeCount(object), typed);
  TXNActionKey key = 99;
  // If colouring again made a step, the key would be the font-change action and the undo below
  // would leave the "x" in place.
  ASSERT_TRUE(TXNCanUndo(object, &key));
  EXPECT_EQ(key, kTXNTypingAction);
  const std::vector<sim::TextAttributeRun> runs = sim::TextObject(object).runs;
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].start, 0u);
  // The run covered 0 to 3 before the "x" was typed at its end, and grew to take it in. Undo
  // shrinks it back to 3.
  EXPECT_EQ(runs[0].end, 4u);
  TXNUndo(object);
  EXPECT_EQ(Text(object), u"abc");
  EXPECT_EQ(sim::TextObject(object).runs[0].end, 3u);
  TXNFocus(object, false);
}

// MLTE's own handler sits below the client's: text gets in only when the client passes the event
// on, the object is focused and active, and 'nuio' is not 1; a Command key types nothing. The
// handler goes with the focus.
TEST_F(TextObjectTest, TypingReachesTheObjectOnlyWhenClientsPassItOn) {
  EventTargetRef target = GetWindowEventTarget(window_);
  // Handlers already on the window, the client's among them, are counted first, so the differences
  // below come from the object's own handler.
  const std::size_t baseline = sim::InstalledEventHandlers(target);
  const struct {
    const char* name;
    OSStatus clientAnswer;
    bool focused;
    UInt32 noUserInput;
    std::u16string expected;
  } cases[] = {
      {"passed on", eventNotHandledErr, true, 0, u"ab\U0001F600"},
      {"swallowed by the client", noErr, true, 0, u""},
      {"no user input", eventNotHandledErr, true, 1, u""},
      {"not focused", eventNotHandledErr, false, 0, u""},
  };
  constexpr UInt16 kAKey = 0x00;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clientAnswer_ = c.clientAnswer;
    clientSeen_ = 0;
    TXNObject object = Make();
    TXNActivate(object, 0, kScrollBarsAlwaysActive);
    TXNFocus(object, c.focused);
    const TXNControlTag tag = kTXNNoUserIOTag;
    const TXNControlData value{.uValue = c.noUserInput};
    TXNSetTXNObjectControls(object, false, 1, &tag, &value);
    // The handler is installed for the case without user input as well: 'nuio' makes it ignore
    // text but doesn't remove it. Only focus decides whether it is there.
    EXPECT_EQ(sim::InstalledEventHandlers(target), baseline + (c.focused ? 1 : 0));

    // Makes three text events: a plain "a", the same key with Command, and "b" with the emoji
    // together in one event. The client sees all three in every case, even when the object takes
    // the text, so it runs ahead of the object's handler. Where text gets in, two of the events
    // change the object, which is the change count expected below.
    Play(sim::Input().Key(kAKey).Key(kAKey, cmdKey).Text(u"b\U0001F600"));
    EXPECT_EQ(clientSeen_, 3);
    EXPECT_EQ(Text(object), c.expected);
    EXPECT_EQ(TXNGetChangeCount(object), c.expected.empty() ? 0u : 2u);

    TXNFocus(object, false);
    EXPECT_EQ(sim::InstalledEventHandlers(target), baseline);
    EXPECT_FALSE(sim::TextObject(object).takesTyping);
    TXNFocus(object, true);
    Delete(object);  // the handler of a focused object goes with it too
    EXPECT_EQ(sim::InstalledEventHandlers(target), baseline);
  }
}

// The editing keys act on the text; Return types only in a multi-line object, and a single-line
// object passes it on.
TEST_F(TextObjectTest, EditingKeysMoveTheCaretAndDeleteAndReturnNeedsMultiLine) {
  const struct {
    TXNFrameOptions options;
    std::u16string expected;
    int passedOn;  // of the seven key events
  } cases[] = {{kTXNSingleLineOnlyMask, u"c", 1}, {0, u"\rc", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    textAtApplication_ = 0;
    TXNObject object = Focused(c.options);
    // "abc|", "ab|c", "a|c", "|ac", "|c", Return at the start.
    Play(sim::Input()
             .Text(u"abc")
             .Key(kLeftKey)
             .Key(kBackspaceKey)
             .Key(kHomeKey)
             .Key(kForwardDeleteKey)
             .Key(kReturnKey));
    EXPECT_EQ(Text(object), c.expected);
    // Played after the text check, as the seventh event. It moves the caret from the start of the
    // last line to the end of the text, offset 1 in the single-line object and 2 in the other,
    // where Return added a unit.
    Play(sim::Input().Key(kEndKey));
    EXPECT_EQ(textAtApplication_, c.passedOn);
    TXNOffset start = 0;
    TXNOffset end = 0;
    TXNGetSelection(object, &start, &end);
    EXPECT_EQ(start, c.expected.size());
    EXPECT_EQ(end, c.expected.size());
    TXNFocus(object, false);
  }
}

// Copy fills the private scrap only; converting puts 'utxt' then 'TEXT' on the clipboard, which
// paste reads back, 'utxt' first and 'TEXT' in the system script otherwise.
TEST_F(TextObjectTest, PublicScrapCarriesBothFlavoursBetweenObjects) {
  TXNObject from = Make();
  TXNObject to = Make();
  Set(from, u"h\u00E9llo");
  TXNSetSelection(from, 0, 2);
  // The clipboard holds only a picture, so there is no text to paste, and the check after the copy
  // can show that the clipboard wasn't touched.
  sim::SetScrap({{FourCC("PICT"), "x"}});
  EXPECT_FALSE(TXNIsScrapPastable());
  EXPECT_EQ(TXNPaste(to), noTypeErr);
  ASSERT_EQ(TXNCopy(from), noErr);
  EXPECT_EQ(sim::Scrap().size(), 1u);  // still the picture

  ASSERT_EQ(TXNConvertToPublicScrap(), noErr);
  const std::vector<sim::ScrapFlavor> flavors = sim::Scrap();
  // Two entries and not three: converting replaces the picture instead of adding to it.
  ASSERT_EQ(flavors.size(), 2u);
  EXPECT_EQ(flavors[0].type, kScrapFlavorTypeUnicode);
  EXPECT_EQ(flavors[0].bytes, Bytes(u"h\u00E9"));
  EXPECT_EQ(flavors[1].type, kScrapFlavorTypeText);
  EXPECT_EQ(flavors[1].bytes, "h\x8E");
  EXPECT_TRUE(TXNIsScrapPastable());
  ASSERT_EQ(TXNPaste(to), noErr);
  EXPECT_EQ(Text(to), u"h\u00E9");

  // In the last case 'utxt' is present but empty. It still takes precedence over the 'TEXT' after
  // it, so the paste succeeds and leaves the selection replaced by nothing.
  const struct {
    std::vector<sim::ScrapFlavor> scrap;
    std::u16string pasted;
  } cases[] = {{{{kScrapFlavorTypeText, "\x8E"}}, u"\u00E9"},
               {{{kScrapFlavorTypeUnicode, Bytes(u"U") + 'x'}}, u"U"},
               {{{kScrapFlavorTypeUnicode, ""}, {kScrapFlavorTypeText, "t"}}, u""}};
  for (const auto& c : cases) {
    sim::SetScrap(c.scrap);
    // Selecting everything makes each paste replace the result of the one before, so the expected
    // text is just what was pasted.
    TXNSetSelection(to, 0, kTXNEndOffset);
    ASSERT_EQ(TXNPaste(to), noErr);
    EXPECT_EQ(Text(to), c.pasted);
  }
}

TEST_F(TextObjectTest, TextensionStartsOncePerProcessAndCanFail) {
  // Forty descriptions are offered and 32 are expected to be kept. The size is a 16.16 fixed-point
  // number, so 12 is shifted into the upper half.
  std::vector<TXNMacOSPreferredFontDescription> fonts(40, {0, 12 << 16, 0, 0});
  // The failure applies to the next call only. The call after it has the same arguments and
  // succeeds, which shows that a failed start leaves nothing behind that would count as already
  // initialized.
  sim::Fail(sim::Api::TXNInitTextension);
  EXPECT_EQ(TXNInitTextension(fonts.data(), fonts.size(), 0), memFullErr);
  EXPECT_FALSE(sim::Textension().initialized);
  EXPECT_EQ(TXNInitTextension(fonts.data(), fonts.size(), 0), noErr);
  EXPECT_EQ(sim::Textension().defaultFonts.size(), 32u);
  EXPECT_EQ(TXNInitTextension(nullptr, 0, 0), kTXNAlreadyInitializedErr);
  TXNTerminateTextension();
  EXPECT_FALSE(sim::Textension().initialized);
  EXPECT_EQ(TXNInitTextension(nullptr, 0, 0), noErr);
  TXNTerminateTextension();
  // The base sits in the low 16 bits, the variant is shifted left by 16 and the format by 26:
  // 0x103 + 0x20000 + 0x0C000000 gives 0x0C020103.
  EXPECT_EQ(CreateTextEncoding(0x103, 2, 3), 0x0C020103u);
}

TEST_F(TextObjectTest, FailuresLeaveOutputsAloneAndLeftObjectsAreLeaks) {
  sim::Fail(sim::Api::TXNNewObject);
  TXNObject none = nullptr;
  EXPECT_EQ(TXNNewObject(nullptr, window_, &kFrame, 0, kTXNTextEditStyleFrameType,
                         kTXNTextensionFile, kTXNUnicodeEncoding, &none, nullptr, nullptr),
            memFullErr);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::TXNObject), 0u);

  TXNObject object = Make();
  sim::Fail(sim::Api::TXNSetTXNObjectControls);
  const TXNControlTag tag = kTXNNoUserIOTag;
  const TXNControlData value{.uValue = 1};
  EXPECT_EQ(TXNSetTXNObjectControls(object, false, 1, &tag, &value), paramErr);
  EXPECT_EQ(sim::TextObject(object).controls.count(kTXNNoUserIOTag), 0u);

  // The object above is still alive and belongs to the fixture. The checkpoint keeps it out of the
  // leak check, which then catches just the one made after this point.
  sim::Checkpoint();
  TXNObject leaked = nullptr;
  ASSERT_EQ(TXNNewObject(nullptr, window_, &kFrame, 0, kTXNTextEditStyleFrameType,
                         kTXNTextensionFile, kTXNUnicodeEncoding, &leaked, nullptr, nullptr),
            noErr);
  Set(leaked, u"abc");
  {
    // The inner scope ends this expectation before the object is deleted and the next one begins.
    sim::ExpectMisuse leak("CheckClean", "leak");
    sim::CheckClean();
    ASSERT_EQ(leak.Caught().size(), 1u);
    EXPECT_EQ(sim::Describe(leak.Caught()[0]), "CheckClean: leak of TXNObject 2 (3 UTF-16 units)");
  }
  // This object was created directly and isn't on the fixture's list, so TearDown won't touch it.
  // The pointer is kept on purpose, to be used once more after disposal.
  Delete(leaked);
  sim::ExpectMisuse stale("TXNSetSelection", "use after dispose");
  EXPECT_EQ(TXNSetSelection(leaked, 0, 0), paramErr);
}

// The background, the text in its colour and the inverted selection go into the window's port,
// or into a world when one is given, and the op log names the text.
TEST_F(TextObjectTest, DrawShowsBackgroundTextAndSelection) {
  TXNObject object = Focused();
  Set(object, u"H   ");
  const TXNBackground blue{kTXNBackgroundTypeRGB, {{0, 0, 0xFFFF}}};
  ASSERT_EQ(TXNSetBackground(object, &blue), noErr);
  const RGBColor red{0xFFFF, 0, 0};
  const TXNTypeAttributes color{kTXNQDFontColorAttribute, sizeof red, {.dataPtr = (void*)&red}};
  ASSERT_EQ(TXNSetTypeAttributes(object, 1, &color, 0, kTXNEndOffset), noErr);
  // With no glyph pixels in the way, the selected area is pure background: opaque blue 0xFF0000FF
  // inverts to yellow 0xFFFFFF00, the colour looked for below.
  TXNSetSelection(object, 1, kTXNEndOffset);  // the spaces, which have no glyph pixels
  sim::SetOpLog(true);
  TXNDraw(object, nullptr);

  CGrafPtr port = GetWindowPort(window_);
  // Collects the pixels row by row, leaving out the bottom and right edges as a Rect does.
  const auto pixels = [&](Rect r) {
    std::vector<uint32_t> seen;
    for (short v = r.top; v < r.bottom; ++v)
      for (short h = r.left; h < r.right; ++h)
        seen.push_back(sim::PortPixel(port, h, v));
    return seen;
  };
  const std::vector<uint32_t> frame = pixels(kFrame);
  // The last pixel of the frame lies beyond the short text and its selection, so it shows the
  // plain background.
  EXPECT_EQ(sim::PortPixel(port, kFrame.right - 1, kFrame.bottom - 1), 0xFF0000FFu);
  EXPECT_NE(std::find(frame.begin(), frame.end(), 0xFFFF0000u), frame.end());  // the H
  EXPECT_NE(std::find(frame.begin(), frame.end(), 0xFFFFFF00u), frame.end());  // the selection
  // The strip above the frame, 10 by 210 pixels, must still be white throughout, so nothing was
  // painted over the frame's top edge.
  EXPECT_EQ(pixels({0, 0, kFrame.top, kFrame.right}),
            std::vector<uint32_t>(kFrame.top * kFrame.right, 0xFFFFFFFFu));  // clipped
  const std::vector<std::string>& ops = sim::OpLog();
  EXPECT_NE(std::find_if(ops.begin(), ops.end(),
                         [](const std::string& op) {
                           return op.starts_with("TXNDraw") &&
                                  op.find("\"H   \"") != std::string::npos;
                         }),
            ops.end());

  GWorldPtr world = nullptr;
  // Large enough to hold the frame at the same coordinates, so the same corner can be checked in
  // the world.
  const Rect bounds{0, 0, 60, 220};
  ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
  TXNDraw(object, world);
  EXPECT_EQ(sim::PortPixel(world, kFrame.right - 1, kFrame.bottom - 1), 0xFF0000FFu);
  // Two explicit draws make two: changing the background, colour or selection wasn't counted as
  // drawing.
  EXPECT_EQ(sim::TextObject(object).drawCount, 2);
  DisposeGWorld(world);
  TXNFocus(object, false);
}

// A click puts the caret under the mouse and the drag extends the selection to where the button
// is released; with Shift the old selection's far end stays.
TEST_F(TextObjectTest, ClickTracksTheSelectionUntilTheMouseIsReleased) {
  TXNObject object = Make();
  Set(object, u"abcdef");
  Rect content{};
  GetWindowBounds(window_, kWindowContentRgn, &content);
  // Mouse positions are on the screen, so the content's origin is added. The fixed 20 pixels down
  // fall within the frame's 10 to 50.
  const auto global = [&](short h) {
    return Point{static_cast<SInt16>(content.top + 20), static_cast<SInt16>(content.left + h)};
  };
  const struct {
    short from;
    short to;
    EventModifiers modifiers;
    TXNOffset start;
    TXNOffset end;
  } cases[] = {{kFrame.right, kFrame.left, 0, 0, 6}, {kFrame.left, kFrame.left, shiftKey, 0, 6}};
  TXNSetSelection(object, 6, 6);
  for (const auto& c : cases) {
    const EventRecord down{mouseDown, 0, 0, global(c.from), c.modifiers};
    // TXNClick runs from within the script, between the press and the move, and tracks the mouse
    // through the remaining steps. Play returns only once the script has run, so capturing down by
    // reference is fine.
    Play(sim::Input()
             .MouseDown(global(c.from), c.modifiers)
             .Call([&] { TXNClick(object, &down); })
             .MouseMove(global(c.to))
             .MouseUp(global(c.to)));
    // 9 is past the end of the six-character text, so an output left unwritten can't match.
    TXNOffset start = 9;
    TXNOffset end = 9;
    TXNGetSelection(object, &start, &end);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
  }
}

// Scrolling clamps to the text, in pixels, lines or views, by call or by the page keys; showing
// the selection scrolls just enough; a multi-line object wraps at its frame unless 'wwrs' is 1.
TEST_F(TextObjectTest, ScrollingStaysInsideTheTextAndShowsTheSelection) {
  TXNObject object = Make(0);
  // Builds twenty lines of one character each, separated by returns and without a final one.
  std::u16string lines = u"x";
  for (int i = 1; i < 20; ++i)
    lines += u"\rx";
  Set(object, lines);
  SInt32 down = 3;
  ASSERT_EQ(TXNScroll(object, 1, 1, &down, nullptr), noErr);
  EXPECT_EQ(down, 3);
  // The first scroll moved three lines, so dividing its pixel offset by 3 gives the line height
  // without tying the test to a font's metrics.
  const SInt32 lineHeight = sim::TextObject(object).scrollV / 3;
  ASSERT_GT(lineHeight, 0);
  const SInt32 view = kFrame.bottom - kFrame.top;
  // The furthest scroll puts the last line at the bottom of the view. With lines of 16 pixels, for
  // example, it would be 320 - 40 = 280.
  const SInt32 bottom = 20 * lineHeight - view;

  // Far more than there is to scroll. The deltas come back as the distance really moved, so left,
  // which was already at the edge, returns as 0.
  SInt32 up = -32000;
  SInt32 left = -32000;
  ASSERT_EQ(TXNScroll(object, kTXNScrollUnitsInViewRects, kTXNScrollUnitsInViewRects, &up, &left),
            noErr);
  EXPECT_EQ(sim::TextObject(object).scrollV, 0);
  EXPECT_EQ(left, 0);
  TXNSetSelection(object, kTXNEndOffset, kTXNEndOffset);
  TXNShowSelection(object, true);
  EXPECT_EQ(sim::TextObject(object).scrollV, bottom);
  // Already at the bottom, so the call succeeds but reports that it moved nothing.
  down = 1;
  ASSERT_EQ(TXNScroll(object, kTXNScrollUnitsInViewRects, 0, &down, nullptr), noErr);
  EXPECT_EQ(down, 0);
  EXPECT_EQ(sim::TextObject(object).scrollV, bottom);
  TXNActivate(object, 0, kScrollBarsAlwaysActive);
  TXNFocus(object, true);
  Play(sim::Input().Key(kPageUpKey));
  EXPECT_EQ(sim::TextObject(object).scrollV, bottom - view);
  // The first page returns to the bottom and the second has nowhere to go, so the offset must not
  // pass the limit.
  Play(sim::Input().Key(kPageDownKey).Key(kPageDownKey));
  EXPECT_EQ(sim::TextObject(object).scrollV, bottom);
  TXNFocus(object, false);

  for (const UInt32 noWrap : {0u, 1u}) {
    SCOPED_TRACE(noWrap);
    TXNObject wide = Make(0);
    const TXNControlTag tag = kTXNWordWrapStateTag;
    const TXNControlData value{.uValue = noWrap};
    ASSERT_EQ(TXNSetTXNObjectControls(wide, false, 1, &tag, &value), noErr);
    // A hundred characters without a space are far wider than the 200-pixel frame. Set leaves the
    // caret after the last one, so showing it scrolls down when the text wraps and sideways when
    // it doesn't, and in neither case along both axes.
    Set(wide, std::u16string(100, u'w'));
    TXNShowSelection(wide, true);
    EXPECT_EQ(sim::TextObject(wide).scrollV > 0, noWrap == 0);  // wrapped below the view
    EXPECT_EQ(sim::TextObject(wide).scrollH > 0, noWrap == 1);
  }
}

}  // namespace
