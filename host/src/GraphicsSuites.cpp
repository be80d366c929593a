#include "GraphicsSuites.h"

#include <cstddef>
#include <type_traits>

#include "HostCore.h"
#include "SlotRecorders.h"

namespace kxhost {

namespace {

HostCall CallOf(HostSuiteId suite) {
  switch (suite) {
    case HostSuiteId::kGraphicsManager2000:
      return HostCall::kGraphicsManager;
    case HostSuiteId::kGraphicsPort1001:
      return HostCall::kGraphicsPort;
    case HostSuiteId::kGraphicsDraw1001:
      return HostCall::kGraphicsDraw;
    case HostSuiteId::kHostWindow1:
      return HostCall::kCreateHostWindow;
    default:
      return HostCall::kCount;  // counted nowhere
  }
}

// Records the call; answers the injected failure, or 0.
KXErr RecordCall(HostSuiteId suite, std::size_t index, const void* port) {
  return HostEntry<KXErr>(0, [&](HostCore& core) {
    KXErr injected = core.Check(CallOf(suite), core.Receiver());
    const SuiteName& name = NameOf(suite);
    core.graphicsCalls.push_back(
        {core.NextSequence(), name.name, name.version, static_cast<uint32_t>(index), port});
    return injected;
  });
}

const void* PortOf() {
  return nullptr;
}

template <typename First, typename... Rest>
const void* PortOf(First first, Rest...) {
  if constexpr (std::is_same_v<First, KGMPort>)
    return first;
  else
    return nullptr;
}

template <HostSuiteId Suite, std::size_t Index, typename Proc>
struct Recorded;

template <HostSuiteId Suite, std::size_t Index, typename R, typename... Args>
struct Recorded<Suite, Index, R (*)(Args...)> {
  static R Entry(Args... args) {
    KXErr injected = RecordCall(Suite, Index, PortOf(args...));
    if constexpr (std::is_same_v<R, KXErr>)
      return injected;
    else
      return R();
  }
};

// The slot index comes from the member's offset, which the ABI header checks.
#define KXHOST_RECORDED(table, suite, Member)                                                \
  (table).Member =                                                                           \
      &Recorded<suite,                                                                       \
                offsetof(std::remove_reference_t<decltype(table)>, Member) / sizeof(KXProc), \
                decltype((table).Member)>::Entry

KGMSuite2000 MakeManager() {
  constexpr HostSuiteId kSuite = HostSuiteId::kGraphicsManager2000;
  KGMSuite2000 table{};
  KXHOST_RECORDED(table, kSuite, NewWindowPort);
  KXHOST_RECORDED(table, kSuite, NewPortForPort);
  KXHOST_RECORDED(table, kSuite, DisposePort);
  KXHOST_RECORDED(table, kSuite, BeginPath);
  KXHOST_RECORDED(table, kSuite, ClosePath);
  KXHOST_RECORDED(table, kSuite, MoveTo);
  KXHOST_RECORDED(table, kSuite, LineTo);
  KXHOST_RECORDED(table, kSuite, ClipToPath);
  KXHOST_RECORDED(table, kSuite, SaveState);
  KXHOST_RECORDED(table, kSuite, RestoreState);
  KXHOST_RECORDED(table, kSuite, ConcatMatrix);
  KXHOST_RECORDED(table, kSuite, DrawPixelMap);
  KXHOST_RECORDED(table, kSuite, ReleaseCachedPort);
  KXHOST_RECORDED(table, kSuite, SetMatrix);
  FillUnimplemented<kSuite>(table);
  return table;
}

KGMPortSuite1001 MakePort() {
  constexpr HostSuiteId kSuite = HostSuiteId::kGraphicsPort1001;
  KGMPortSuite1001 table{};
  KXHOST_RECORDED(table, kSuite, GetPortKind);
  KXHOST_RECORDED(table, kSuite, NewPort);
  KXHOST_RECORDED(table, kSuite, KeepPort);
  KXHOST_RECORDED(table, kSuite, DisposePort);
  KXHOST_RECORDED(table, kSuite, Retarget);
  FillUnimplemented<kSuite>(table);
  return table;
}

KGMDrawSuite1001 MakeDraw() {
  constexpr HostSuiteId kSuite = HostSuiteId::kGraphicsDraw1001;
  KGMDrawSuite1001 table{};
  KXHOST_RECORDED(table, kSuite, Reset);
  KXHOST_RECORDED(table, kSuite, ConcatFixedMatrix);
  KXHOST_RECORDED(table, kSuite, SetFixedMatrix);
  KXHOST_RECORDED(table, kSuite, ReleaseCached);
  KXHOST_RECORDED(table, kSuite, TakeOver);
  KXHOST_RECORDED(table, kSuite, DrawPixelMap);
  FillUnimplemented<kSuite>(table);
  return table;
}

ZEKHostWindowSuite1 MakeHostWindow() {
  ZEKHostWindowSuite1 table{};
  KXHOST_RECORDED(table, HostSuiteId::kHostWindow1, CreateHostWindow);
  return table;
}

#undef KXHOST_RECORDED

}  // namespace

const KGMSuite2000& GraphicsSuites::Manager() {
  static const KGMSuite2000 table = MakeManager();
  return table;
}

const KGMPortSuite1001& GraphicsSuites::Port() {
  static const KGMPortSuite1001 table = MakePort();
  return table;
}

const KGMDrawSuite1001& GraphicsSuites::Draw() {
  static const KGMDrawSuite1001 table = MakeDraw();
  return table;
}

const ZEKHostWindowSuite1& GraphicsSuites::HostWindow() {
  static const ZEKHostWindowSuite1 table = MakeHostWindow();
  return table;
}

}  // namespace kxhost
