// The stand-in's resource alerts over any 'ALRT' and 'DITL' bytes: the first byte says where the
// 'ALRT' ends and the 'DITL' begins. A cut 'ALRT' gives -1; any other alert runs, logs at most
// one static text per item and comes back with the scripted item.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <mac/Dialogs.h>
#include <mac/MacErrors.h>
#include <mac/Resources.h>

#include "FuzzWorld.h"

namespace {

constexpr SInt16 kAlertID = 128;
constexpr std::size_t kAlertBytes = 12;
constexpr std::size_t kItemListIDAt = 8;
// The reserved word, the bounds, the kind and the length byte of each item.
constexpr std::size_t kItemHeaderBytes = 14;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  sim::WorldConfig config;
  config.keepTombstones = false;
  sim::Reset(config);
  const std::size_t split = std::min<std::size_t>(data[0], size - 1);
  std::vector<uint8_t> alert(data + 1, data + 1 + split);
  const std::vector<uint8_t> items(data + 1 + split, data + size);
  const bool whole = alert.size() >= kAlertBytes;
  auto file = sim::AddResourceFile("fuzz");
  file.Add(FourCC("ALRT"), kAlertID, alert);
  if (whole) {
    const auto itemListID =
        static_cast<SInt16>(alert[kItemListIDAt] << 8 | alert[kItemListIDAt + 1]);
    file.Add(FourCC("DITL"), itemListID, items);
  }
  const unsigned char marker[] = "\x04^0^1";
  ParamText(marker, marker, marker, marker);
  sim::AnswerAlert(1);
  const DialogItemIndex item = CautionAlert(kAlertID, nullptr);
  Require(whole ? item == 1 || ResError() != noErr : item == -1);
  if (item == 1) Require(sim::Alerts().back().statics.size() <= items.size() / kItemHeaderBytes);
  return 0;
}
