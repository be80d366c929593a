#include "suites/ItemAdapter.h"

#include "model/dialogs/ZEKItem.h"

namespace ZEKSpace {

ItemAdapter::~ItemAdapter() = default;

}  // namespace ZEKSpace
