// SetCursorByID: plug-in cursors, the platform's cursors and the dialog manager's own.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>
#include <mac/QuickDraw.h>
#include <sim/sim.h>

#include "carbon/windows/CursorUtilities.h"
#include "tests/carbon/windows/ContextFixture.h"

namespace {

using Shown = sim::ShownCursor;

// Puts cursor resources into a client plug-in's file and the dialog manager's own, then sets
// cursors by id and compares what the platform shows. A positive id is looked up in the given
// plug-in's file, -1 to -4 are the platform's cursors, and lower ones lead to the manager's file.
// The expected cursors are told apart by file and id, so one empty image serves for all resources.
std::vector<uint8_t> AnyCursor() {
  return sim::Cursor({}, {}, {0, 0});
}

class CursorTest : public ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    Start();
    clientFile_ = host().ResourceFile(client()).Add(FourCC("CURS"), 5, AnyCursor()).RefNum();
    ownFile_ = host()
                   .ResourceFile(plugin())
                   .Add(FourCC("CURS"), 16005, AnyCursor())
                   .Add(FourCC("CURS"), 16007, AnyCursor())
                   .Add(FourCC("CURS"), 32767, AnyCursor())
                   .RefNum();
  }

  static Shown Resource(SInt16 file, SInt16 id) {
    Shown shown;
    shown.kind = Shown::Kind::Resource;
    shown.file = file;
    shown.id = id;
    return shown;
  }

  SInt16 clientFile_ = 0;
  SInt16 ownFile_ = 0;
};

TEST_F(CursorTest, IdsNameTheirCursors) {
  const SInt16 system = sim::SystemResourceFile().RefNum();
  const Shown cross = Resource(system, 2);
  // From -5 down, apart from -9, the resource id is 16000 minus the id: -5 gives 16005 and -16767
  // gives 32767, the largest 16-bit value, so -16768 is out of range.
  const struct {
    bool withClient;
    int32_t id;
    Shown shown;
  } cases[] = {
      {true, 5, Resource(clientFile_, 5)},
      {false, 5, Shown{}},  // no plug-in: the arrow
      {true, -1, Resource(system, 1)},
      {true, -2, cross},
      {true, -3, Resource(system, 4)},
      {true, -4, Shown{}},
      {true, -5, Resource(ownFile_, 16005)},
      {false, -7, Resource(ownFile_, 16007)},
      {true, -16767, Resource(ownFile_, 32767)},
      // Unchanged: -9, a missing resource, and ids whose resource id would not fit 16 bits.
      {true, -9, cross},
      {true, 6, cross},
      {true, -6, cross},
      {true, -16768, cross},
      {true, std::numeric_limits<int32_t>::min(), cross},
      {true, 40000, cross},
  };
  for (const auto& c : cases) {
    // Each case starts from the cross, so a call that changes nothing leaves the cross showing and
    // not the previous case's cursor.
    SetCursorByID(nullptr, -2);
    SetCursorByID(c.withClient ? client() : nullptr, c.id);
    EXPECT_EQ(sim::CurrentCursor(), c.shown) << "id " << c.id;
  }
}

TEST_F(CursorTest, TheResourceChainIsLeftAsItWas) {
  // One id for each file: 5 is found in the client's, -7 in the manager's own.
  for (int32_t id : {5, -7}) {
    const auto before = Chain();
    SetCursorByID(client(), id);
    EXPECT_EQ(Chain(), before) << "id " << id;
  }
}

}  // namespace
