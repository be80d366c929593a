// The context's table of host suites, walked in row order: rows 1 to 4 are the optional drawing
// and window suites taken at every "ZEK Started", row 5 the Unicode suite, rows 6 to 10 the
// framework suites the context takes at creation.
#include <algorithm>
#include <span>
#include <type_traits>

#include "frame/ErrorCodes.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKHostSuites.h"
#include "frame/ZEKPlugin.h"

namespace {

struct ZEKHostSuiteRow {
  const char* name;
  int32_t version;
  const void* (*held)();
  void (*store)(const void* table);
};

template <auto& Slot>
constexpr ZEKHostSuiteRow Row(const char* name, int32_t version) {
  using Table = std::remove_reference_t<decltype(Slot)>;
  return {name, version, [] { return static_cast<const void*>(Slot); },
          [](const void* table) { Slot = static_cast<Table>(table); }};
}

constexpr ZEKHostSuiteRow kHostSuiteTable[] = {
    Row<ZEKHostSuites::graphicsDraw>(KGM_DRAW_SUITE, 1001),
    Row<ZEKHostSuites::graphicsPort>(KGM_PORT_SUITE, 1001),
    Row<ZEKHostSuites::graphicsManager>(KGM_SUITE, 2000),
    Row<ZEKHostSuites::hostWindow>(ZEK_HOST_WINDOW_SUITE, 1),
    Row<ZEKHostSuites::unicode>(ZEK_HOST_INIT_UNICODE_SUITE, ZEK_HOST_INIT_UNICODE_SUITE_VERSION),
    Row<ZEKHostSuites::access>(KX_ACCESS_SUITE, 3),
    Row<ZEKHostSuites::interface>(KX_INTERFACE_SUITE, 2),
    Row<ZEKHostSuites::suites>(KX_SUITES_SUITE, KX_SUITES_SUITE_VERSION),
    Row<ZEKHostSuites::plugins>(KX_PLUGINS_SUITE, 4),
    Row<ZEKHostSuites::resourceChain>(KX_MAC_RESOURCE_CHAIN_SUITE, 1),
};

constexpr int32_t kGraphicsRows = 3;

// Rows first to first + count - 1, numbered from 1; the part outside the table is dropped.
std::span<const ZEKHostSuiteRow> Rows(int32_t first, int32_t count) {
  const int64_t size = std::size(kHostSuiteTable);
  const int64_t begin = std::clamp<int64_t>(int64_t{first} - 1, 0, size);
  const int64_t end = std::clamp<int64_t>(int64_t{first} - 1 + count, begin, size);
  return std::span(kHostSuiteTable).subspan(begin, end - begin);
}

}  // namespace

KXErr ZEKContext::AcquireHostSuites(int32_t firstRow, int32_t rowCount, bool required) {
  const KXBasicSuite* basic = ZEKPlugin::OwnBasicSuite();
  if (basic == nullptr) return kErrNone;
  KXErr answer = kErrNone;
  for (const ZEKHostSuiteRow& row : Rows(firstRow, rowCount)) {
    if (row.held() != nullptr) continue;  // a second acquisition would never be given back
    const void* table = nullptr;
    answer = basic->AcquireSuite(row.name, row.version, &table);
    if (answer == kErrNone) {
      row.store(table);
    } else if (required || answer != kErrSuiteNotFound) {
      return answer;
    }
  }
  return answer;
}

KXErr ZEKContext::ReleaseHostSuites(int32_t firstRow, int32_t rowCount) {
  const KXBasicSuite* basic = ZEKPlugin::OwnBasicSuite();
  if (basic == nullptr) return kErrNone;
  for (const ZEKHostSuiteRow& row : Rows(firstRow, rowCount)) {
    if (row.held() == nullptr) continue;
    const KXErr answer = basic->ReleaseSuite(row.name, row.version);
    row.store(nullptr);
    if (answer != kErrNone) return answer;
  }
  return kErrNone;
}

KXErr ZEKContext::AcquireGraphicsSuites() {
  return AcquireHostSuites(1, kGraphicsRows, false);
}
