// Every entry of the environment, identifier, image and version suites refuses bad handles and
// missing pointers with 'PARM', before reading anything at the handle or writing any output.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sim/Snapshot.h>

#include "ValueSuitesFixture.h"
#include "frame/ErrorCodes.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_Window.h"

namespace {

// What the entries may write.
struct Outputs {
  // Receives what the GetHeight, GetWidth and number getter slots write.
  uint32_t number;
  RYXBool flag;
  // Eight units, the capacity the getText slots pass, so even an entry that wrongly accepts a
  // handle and fills its buffer stays inside the struct.
  char16_t text[8];
};

// Outputs filled with a pattern no entry writes.
Outputs Sentinels() {
  Outputs out;
  // Every byte becomes 0xA5, so number reads 0xA5A5A5A5 and each text unit 0xA5A5; even a lone
  // terminator or a zeroed result differs from that.
  std::memset(&out, 0xA5, sizeof out);
  return out;
}

// Compares raw bytes instead of fields, so one changed text unit is enough to fail.
bool Untouched(const Outputs& out) {
  const Outputs sentinels = Sentinels();
  return std::memcmp(&out, &sentinels, sizeof out) == 0;
}

// One entry of a suite, called with the handle given; the other arguments are good ones.
struct Slot {
  const char* name;
  // The handle is untyped so that one list of pointers of any kind can go to every slot; slots
  // without a result ignore out.
  std::function<KXErr(const void* handle, Outputs& out)> call;
};

class ValueSuitesBadInputTest : public ValueSuitesFixture {
 protected:
  // The cast checks nothing, which lets a pointer of the wrong kind reach the entry, where the
  // refusal has to happen.
  static RYXImageRef Image(const void* h) { return static_cast<RYXImageRef>(const_cast<void*>(h)); }
  static RYXVersionRef Version(const void* h) {
    return static_cast<RYXVersionRef>(const_cast<void*>(h));
  }

  // Six of the suite's seven entries: Create takes no handle, and EntriesRefuseMissingPointers
  // covers its null result pointer.
  std::vector<Slot> ImageSlots() const {
    // A local copy lets the lambdas capture the suite pointer by value, without holding on to the
    // test object.
    const RYXImageSuite2* s = images_;
    return {
        {"Destroy", [s](const void* h, Outputs&) { return s->Destroy(Image(h)); }},
        {"AddImage", [s](const void* h, Outputs&) { return s->AddImage(Image(h), 1, 0x1234); }},
        {"RemoveImage", [s](const void* h, Outputs&) { return s->RemoveImage(Image(h), 1); }},
        {"GetHeight", [s](const void* h, Outputs& o) { return s->GetHeight(Image(h), &o.number); }},
        {"GetWidth", [s](const void* h, Outputs& o) { return s->GetWidth(Image(h), &o.number); }},
        {"HasImage", [s](const void* h, Outputs& o) { return s->HasImage(Image(h), 1, &o.flag); }},
    };
  }

  // These 23 entries and the three that create records make up the 26 of the table; none destroys
  // a record, which is why the tests never give theirs back.
  std::vector<Slot> VersionSlots() const {
    const RYXVersionSuite2* s = versions_;
    using SetNumber = KXErr (*)(RYXVersionRef, uint32_t);
    using SetText = KXErr (*)(RYXVersionRef, const char16_t*);
    using GetNumber = KXErr (*)(RYXVersionRef, uint32_t*);
    using GetText = KXErr (*)(RYXVersionRef, uint32_t, char16_t*);
    // The four makers differ only in the entry's signature. Each captures the procedure pointer by
    // value, so a Slot stays usable after the makers go out of scope.
    auto setNumber = [](const char* name, SetNumber set) {
      return Slot{name, [set](const void* h, Outputs&) { return set(Version(h), 7); }};
    };
    auto setText = [](const char* name, SetText set) {
      return Slot{name, [set](const void* h, Outputs&) { return set(Version(h), u"t"); }};
    };
    auto getNumber = [](const char* name, GetNumber get) {
      return Slot{name, [get](const void* h, Outputs& o) { return get(Version(h), &o.number); }};
    };
    auto getText = [](const char* name, GetText get) {
      // The capacity must not exceed the length of Outputs::text.
      return Slot{name, [get](const void* h, Outputs& o) { return get(Version(h), 8, o.text); }};
    };
    return {
        setNumber("SetMajor", s->SetMajor),
        setNumber("SetMinor", s->SetMinor),
        setNumber("SetPatch", s->SetPatch),
        setText("SetStageText", s->SetStageText),
        setNumber("SetStage", s->SetStage),
        setText("SetQualifier", s->SetQualifier),
        setText("SetOwnerText", s->SetOwnerText),
        setNumber("SetBuild", s->SetBuild),
        setNumber("SetBuild2", s->SetBuild2),
        setText("SetNote", s->SetNote),
        getNumber("GetMajor", s->GetMajor),
        getNumber("GetMinor", s->GetMinor),
        getNumber("GetPatch", s->GetPatch),
        getText("GetStageText", s->GetStageText),
        getNumber("GetStage", s->GetStage),
        getText("GetQualifier", s->GetQualifier),
        getText("GetOwnerText", s->GetOwnerText),
        getNumber("GetBuild", s->GetBuild),
        getNumber("GetBuild2", s->GetBuild2),
        getText("GetNote", s->GetNote),
        getNumber("GetPackedVersion", s->GetPackedVersion),
        getText("GetVersionString", s->GetVersionString),
        getText("GetLongVersionString", s->GetLongVersionString),
    };
  }

  // Handles of no kind these suites take, and, for each suite, those of the other suite's kind.
  std::vector<const void*> ForeignHandles() {
    // Static storage keeps this address valid after the function has returned the list.
    static int onStack = 0;
    window_ = std::make_unique<RYX::Window>(RYX::Keys::StyleDocumentWindow(), false, true);
    // In order: null; address 1, where a read would normally crash; readable memory that is no
    // toolkit object; a live toolkit object of another kind; and the address of a key.
    return {nullptr, reinterpret_cast<const void*>(uintptr_t{1}), &onStack, window_.get(),
            &RYX::Keys::StyleModalWindow()};
  }

  // Tries every slot with every handle: 6 image slots with 7 handles make 42 calls. A new handle
  // kind or entry needs only one more element in its list.
  void ExpectRefused(const std::vector<Slot>& slots, const std::vector<const void*>& handles) {
    // Switched on only now, after the test has made its handles, so that the calls under test are
    // what gets recorded.
    sim::SetOpLog(true);
    for (const Slot& slot : slots) {
      for (const void* handle : handles) {
        // Fresh for each call, so a stray write is reported against the slot and handle that
        // caused it and not against the next ones.
        Outputs out = Sentinels();
        EXPECT_EQ(slot.call(handle, out), kErrToolkitParameter) << slot.name << " " << handle;
        EXPECT_TRUE(Untouched(out)) << slot.name << " " << handle;
      }
    }
    // Checked once for all calls: a refusal that got as far as a logged operation fails here even
    // if its result and outputs were right.
    EXPECT_TRUE(sim::OpLog().empty());
    sim::SetOpLog(false);
  }

  void BeforeFinish() override {
    // The window goes before the base class hands the suites back, and so ahead of the host's
    // teardown checks. In tests that never called ForeignHandles this does nothing.
    window_.reset();
    ValueSuitesFixture::BeforeFinish();
  }

  // Owns the window whose bare address ForeignHandles returns, so it must live until ExpectRefused
  // is done; another ForeignHandles call would replace it.
  std::unique_ptr<RYX::Window> window_;
};

TEST_F(ValueSuitesBadInputTest, ImageEntriesRefuseAnythingButALiveImageList) {
  RYXImageRef destroyed = nullptr;
  ASSERT_EQ(images_->Create(&destroyed, RYX_IMAGE_FORMAT_DRAWN, 16, 16, 0), 0);
  // The variable keeps its old value after this, giving the list a handle that was once valid but
  // is now dead.
  ASSERT_EQ(images_->Destroy(destroyed), 0);
  RYXVersionRef version = nullptr;
  ASSERT_EQ(versions_->Create(&version), 0);
  std::vector<const void*> handles = ForeignHandles();
  handles.push_back(destroyed);
  handles.push_back(version);
  ExpectRefused(ImageSlots(), handles);
}

TEST_F(ValueSuitesBadInputTest, VersionEntriesRefuseAnythingButALiveRecord) {
  RYXImageRef image = nullptr;
  ASSERT_EQ(images_->Create(&image, RYX_IMAGE_FORMAT_DRAWN, 16, 16, 0), 0);
  std::vector<const void*> handles = ForeignHandles();
  handles.push_back(image);
  ExpectRefused(VersionSlots(), handles);
  // Succeeds only if the image is still live, so it also shows that the version entries did no
  // harm to the handle they refused.
  EXPECT_EQ(images_->Destroy(image), 0);
}

TEST_F(ValueSuitesBadInputTest, DisposeRefusesAnythingButAnIdentifierItMade) {
  RYXImageRef image = nullptr;
  ASSERT_EQ(images_->Create(&image, RYX_IMAGE_FORMAT_DRAWN, 16, 16, 0), 0);
  RYXVersionRef version = nullptr;
  ASSERT_EQ(versions_->Create(&version), 0);
  std::vector<const void*> handles = ForeignHandles();
  handles.push_back(image);
  handles.push_back(version);
  // Dispose is the only one of the suite's two entries that takes an identifier, so the list has a
  // single slot.
  const RYXIDSuite1* s = ids_;
  ExpectRefused(
      {{"Dispose",
        [s](const void* h, Outputs&) { return s->Dispose(static_cast<const RYXIdentifier*>(h)); }}},
      handles);
  EXPECT_EQ(images_->Destroy(image), 0);
}

// With a good handle, every required pointer left null is refused the same way.
TEST_F(ValueSuitesBadInputTest, EntriesRefuseMissingPointers) {
  RYXImageRef image = nullptr;
  ASSERT_EQ(images_->Create(&image, RYX_IMAGE_FORMAT_DRAWN, 16, 16, 0), 0);
  RYXVersionRef version = nullptr;
  // This is the toolkit's own record, shared by every caller, and not a new one; a setter that
  // took a null text could change what other tests read.
  ASSERT_EQ(environ_->GetVersion(&version), 0);
  const RYXVersionSuite2* v = versions_;
  const RYXImageSuite2* i = images_;
  const std::function<KXErr()> calls[] = {
      [&] { return environ_->GetVersion(nullptr); },
      [&] { return ids_->Create(nullptr, nullptr); },
      [&] { return i->Create(nullptr, RYX_IMAGE_FORMAT_DRAWN, 1, 1, 0); },
      [&] { return i->GetHeight(image, nullptr); },
      [&] { return i->GetWidth(image, nullptr); },
      [&] { return i->HasImage(image, 1, nullptr); },
      [&] { return v->Create(nullptr); },
      [&] { return v->SetStageText(version, nullptr); },
      [&] { return v->SetQualifier(version, nullptr); },
      [&] { return v->SetOwnerText(version, nullptr); },
      [&] { return v->SetNote(version, nullptr); },
      [&] { return v->GetMajor(version, nullptr); },
      [&] { return v->GetMinor(version, nullptr); },
      [&] { return v->GetPatch(version, nullptr); },
      [&] { return v->GetStage(version, nullptr); },
      [&] { return v->GetBuild(version, nullptr); },
      [&] { return v->GetBuild2(version, nullptr); },
      [&] { return v->GetPackedVersion(version, nullptr); },
      [&] { return v->GetStageText(version, 8, nullptr); },
      [&] { return v->GetQualifier(version, 8, nullptr); },
      [&] { return v->GetOwnerText(version, 8, nullptr); },
      [&] { return v->GetNote(version, 8, nullptr); },
      [&] { return v->GetVersionString(version, 8, nullptr); },
      [&] { return v->GetLongVersionString(version, 8, nullptr); },
  };
  // Taken before the refused calls as the reference for the comparison at the end. The buffer
  // starts zeroed, so the text is terminated whatever the call does.
  const std::u16string before = [&] {
    char16_t text[256] = {};
    v->GetLongVersionString(version, 256, text);
    return std::u16string(text);
  }();
  // The calls carry no names, so a failure prints the position in the list, counted from 0: 3 is
  // GetHeight.
  for (std::size_t index = 0; index < std::size(calls); ++index) {
    EXPECT_EQ(calls[index](), kErrToolkitParameter) << index;
  }
  char16_t after[256] = {};
  ASSERT_EQ(v->GetLongVersionString(version, 256, after), 0);
  EXPECT_EQ(std::u16string(after), before) << "the shared record is unchanged";
  EXPECT_EQ(images_->Destroy(image), 0);
}

}  // namespace
