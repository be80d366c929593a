// 'DLOG', 'DITL' and 'CNTL' resources as anything, read through Get1Resource and GetResource: a
// dialog made of them with its items, then an item group of the same resources in a dialog of
// no resources. Cut, lying or unknown data gives the creation's error, never a read past the
// data.
//
// The input: the length of the 'DLOG', the 'DLOG', the length of the 'DITL' as a big-endian u16,
// the 'DITL', then the 'CNTL' that every control item names.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "carbon/dialogs/DialogResources.h"
#include "carbon/items/ZEKItemGroup.h"
#include "frame/KXErrException.h"
#include "model/dialogs/ZEKDialog.h"

namespace {

constexpr ResType kDialogType = kx::FourCC("DLOG");
constexpr ResType kItemListType = kx::FourCC("DITL");
constexpr ResType kControlType = kx::FourCC("CNTL");
constexpr int16_t kDialogID = 128;
constexpr int16_t kControlID = 128;
constexpr int32_t kDocumentStyle = 1;
constexpr int32_t kGroupID = 1000;

std::vector<uint8_t> BytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

// Creation fails only with a resource's type or a code of its own.
void RequireCreationError(KXErr code) {
  const KXErr known[] = {kx::FourCCErr("DLOG"), kx::FourCCErr("DITL"), kx::FourCCErr("!itm"),
                         kx::FourCCErr("!MEM"), kx::FourCCErr("Parm")};
  Require(std::find(std::begin(known), std::end(known), code) != std::end(known));
}

// A dialog is made only when every item is: it has them all.
void BuildDialog(FuzzWorld& world, const DialogItemRecords& items) {
  ZEKDialog* dialog = nullptr;
  try {
    dialog = ZEKDialog::Create(world.Client(), "Fuzz", kDialogID, kDocumentStyle, {}, 0, 0);
  } catch (const Tessel::KXErrException& e) {
    RequireCreationError(e.Code());
    return;
  }
  Require(dialog != nullptr);
  Require(static_cast<std::size_t>(items.count) == items.records.size());
  for (int32_t id = 1; id <= items.count; ++id)
    Require(dialog->GetItem(id) != nullptr);
  dialog->Destroy();
}

// A group keeps the items made before the first that fails.
void BuildGroup(FuzzWorld& world, const DialogItemRecords& items) {
  ZEKDialog* dialog = ZEKDialog::Create(world.Client(), "Group", 0, kDocumentStyle, {}, 0, 0);
  Require(dialog != nullptr);
  try {
    ZEKItem* group = dialog->CreateItemGroupFromResource(kGroupID, 0, 0);
    Require(group != nullptr && !group->IsVisible());
    const int32_t members = static_cast<ZEKItemGroup*>(group)->GetMembers().Count();
    Require(static_cast<std::size_t>(members) <= items.records.size());
  } catch (const Tessel::KXErrException& e) {
    Require(e.Code() == kx::FourCCErr("Parm"));
  }
  dialog->Destroy();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  return SkipLeakSearchPerInput(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static RenewedWorld<FuzzWorld> worlds;
  FuzzWorld& world = worlds.Next();
  if (size == 0 || size > 4096) return 0;
  FuzzBytes in(data, size);
  const std::string dialog = in.Take(in.Byte());
  const std::string itemList = in.Take(in.U16());
  const std::string control = in.Rest();
  const auto* dialogBytes = reinterpret_cast<const unsigned char*>(dialog.data());
  const std::optional<DialogTemplate> parsed = ParseDialogTemplate(dialogBytes, dialog.size());

  sim::ResourceFileBuilder file = world.host().ResourceFile(world.Client());
  file.Add(kDialogType, kDialogID, BytesOf(dialog))
      .Add(kDialogType, kGroupID, BytesOf(dialog))
      .Add(kControlType, kControlID, BytesOf(control));
  if (parsed) file.Add(kItemListType, parsed->itemListID, BytesOf(itemList));
  const DialogItemRecords items =
      parsed ? ParseDialogItems(reinterpret_cast<const unsigned char*>(itemList.data()),
                                itemList.size())
             : DialogItemRecords{};
  BuildDialog(world, items);
  BuildGroup(world, items);
  if (parsed) file.Remove(kItemListType, parsed->itemListID);
  world.CheckHost();
  return 0;
}
