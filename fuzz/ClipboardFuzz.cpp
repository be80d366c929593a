// The clipboard as it comes, pasted into a text edit on either engine: flavours of any type, size
// and content (odd UTF-16 sizes, empty ones, none at all) never crash the check or the paste, the
// text never grows past the maximum length, and a password stays on TextEdit with 8-bit text.
//
// Header: the form (bit 0 MLTE, bit 1 password), the maximum length. Then flavours, each a type
// (0 'TEXT', 1 'utxt', any other byte a type of its own), a 16-bit byte count and the bytes.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <sim/sim.h>

#include "FuzzWorld.h"
#include "carbon/items/MacTextEdit.h"
#include "carbon/windows/OSStatusException.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"

namespace {

constexpr uint8_t kOnMLTE = 0x01;
constexpr uint8_t kPassword = 0x02;
constexpr ScrapFlavorType kTextTypes[] = {kScrapFlavorTypeText, kScrapFlavorTypeUnicode};

std::vector<sim::ScrapFlavor> FlavorsOf(FuzzBytes& in) {
  std::vector<sim::ScrapFlavor> flavors;
  while (in.Remaining() > 0) {
    const uint8_t type = in.Byte();
    const ScrapFlavorType flavor = type < std::size(kTextTypes) ? kTextTypes[type] : type;
    flavors.push_back({flavor, in.Take(in.U16())});
  }
  return flavors;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  return SkipLeakSearchPerInput(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static RenewedWorld<FuzzWorld> worlds;
  FuzzWorld& world = worlds.Next();
  if (size < 2 || size > 8192) return 0;
  FuzzBytes in(data, size);
  const uint8_t form = in.Byte();
  const int32_t maximum = in.Byte();
  sim::SetScrap(FlavorsOf(in));

  ZEKDialog* dialog = ZEKDialog::Create(world.Client(), "Paste", 0, 0, {}, 0, 0);
  const bool password = (form & kPassword) != 0;
  auto* edit = dynamic_cast<MacTextEdit*>(dialog->CreateItem(
      1, password ? ZEKItemType::kPasswordTextEdit : MacTextEdit::kTypeName, {10, 10, 30, 200}, {},
      0, (form & kOnMLTE) != 0 ? MacTextEdit::kMLTEOption : 0));
  Require(edit != nullptr);
  edit->SetMaxTextLength(maximum);
  edit->SetText(ZEKString("ab"));
  edit->SetSelectionRange(0, 1);
  const std::size_t before = edit->GetText().Length();
  try {
    edit->CanPaste();
    edit->DoPaste();
  } catch (const OSStatusException&) {
    // A clipboard without the flavour a read needs: the paste does not happen.
  }
  Require(edit->GetText().Length() <= std::max(before, static_cast<std::size_t>(maximum)));
  if (password) Require(!edit->UsesMLTE() && edit->WorkingText().IsNarrow());
  dialog->Destroy();
  world.CheckHost();
  return 0;
}
