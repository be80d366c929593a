#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "carbon/dialogs/DialogResources.h"

class ZEKDialog;
class ZEKItem;

// The item of one 'DITL' record, made through the dialog's CreateItem with the ID; null when the
// kind, the control's 'CNTL' or its definition makes no item, or the dialog makes no item of the
// type. The disabled bit is not applied. An empty 'CNTL' handle throws 'Parm'.
ZEKItem* BuildDialogItem(ZEKDialog& dialog, const DialogItemRecord& record, int32_t id);

// Builds the records' items in order while none fails, the item at position p (from 1) with the
// ID base + p; each made item is handed to added. Nothing when every item was made, else the ID
// of the one that failed (a record past the end fails too; an ID outside 32 bits fails, reported
// clamped).
std::optional<int32_t> BuildDialogItems(ZEKDialog& dialog, const DialogItemRecords& items,
                                        int32_t base, const std::function<void(ZEKItem&)>& added);
