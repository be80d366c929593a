#include "suites/DialogAdapter.h"

#include "model/dialogs/ZEKDialog.h"

namespace ZEKSpace {

DialogAdapter::~DialogAdapter() = default;

}  // namespace ZEKSpace
