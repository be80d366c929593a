/*
 * Builds the graphics suites' tables, whose named entries log each call and then act on a
 * GraphicsPort kept by the core. A call enters through Recorded::Entry, which has RecordCall log
 * it and ask for an injected failure; only without one does the entry's body run. Bodies look the
 * port up among the core's live ports and do nothing for a ref that is not there. A slot's type
 * and offset in its table supply the signature and index of its entry, so the tables drive the
 * templates.
 */
#include "GraphicsSuites.h"

#include <cstddef>
#include <type_traits>

#include <mac/MacWindows.h>

#include "GraphicsPort.h"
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

// The call takes the first port argument and every numeric one.
template <typename Arg>
void Note(GraphicsCall& call, Arg arg) {
  // Only the first port is kept, while numbers pile up in argument order, all as double. Other
  // pointers, such as a matrix or a pixel map, leave no trace in the record.
  if constexpr (std::is_same_v<Arg, KGMPort>) {
    if (call.port == nullptr) call.port = arg;
  } else if constexpr (std::is_arithmetic_v<Arg>) {
    call.arguments.push_back(static_cast<double>(arg));
  }
}

// Records the call; answers the injected failure, or 0.
template <typename... Args>
KXErr RecordCall(HostCore& core, HostSuiteId suite, std::size_t index, Args... args) {
  // The failure is asked for first but returned last, so a call that is made to fail is still
  // logged.
  KXErr injected = core.Check(CallOf(suite), core.Receiver());
  const SuiteName& name = NameOf(suite);
  GraphicsCall call;
  call.sequence = core.NextSequence();
  call.suite = name.name;
  call.version = name.version;
  call.index = static_cast<uint32_t>(index);
  (Note(call, args), ...);
  core.graphicsCalls.push_back(std::move(call));
  return injected;
}

KGMPort MakePort(HostCore& core, CGrafPtr target) {
  if (target == nullptr) return nullptr;
  // The ref handed out is the address of the stored port, which later entries give to Find and
  // Retire.
  return reinterpret_cast<KGMPort>(&core.graphicsPorts.Make(core.Receiver(), GraphicsPort(target)));
}

KGMPort NewWindowPort(HostCore& core, OpaqueWindowPtr* window, int32_t) {
  return window == nullptr ? nullptr : MakePort(core, GetWindowPort(window));
}

// Unnamed parameters in these bodies are unused, but have to stay: Recorded passes on every
// argument of the slot.
KGMPort NewPortForPort(HostCore& core, CGrafPtr target, int32_t) {
  return MakePort(core, target);
}

KGMPort NewTargetPort(HostCore& core, CGrafPtr target, intptr_t, int32_t) {
  return MakePort(core, target);
}

void DisposeGraphicsPort(HostCore& core, KGMPort port) {
  core.Retired(core.graphicsPorts.Retire(port), "graphics port");
}

// Wraps a GraphicsPort method without arguments as a body, so such entries need no function of
// their own.
template <void (GraphicsPort::*Action)()>
void Act(HostCore& core, KGMPort port) {
  if (GraphicsPort* live = core.graphicsPorts.Find(port)) (live->*Action)();
}

void AddPoint(HostCore& core, KGMPort port, float x, float y) {
  if (GraphicsPort* live = core.graphicsPorts.Find(port)) live->AddPoint(x, y);
}

template <bool Cached>
void Cache(HostCore& core, KGMPort port) {
  if (GraphicsPort* live = core.graphicsPorts.Find(port)) live->SetCached(Cached);
}

void Retarget(HostCore& core, KGMPort port, CGrafPtr target) {
  if (GraphicsPort* live = core.graphicsPorts.Find(port)) live->Retarget(target);
}

// Flags takes up any trailing arguments, which lets one body serve the float slots, without any,
// and the fixed ones, with an int32_t. A null matrix leaves the port's matrix as it was.
template <void (GraphicsPort::*Action)(const GraphicsMatrix&), typename Matrix, typename... Flags>
void ChangeMatrix(HostCore& core, KGMPort port, const Matrix* matrix, Flags...) {
  GraphicsPort* live = core.graphicsPorts.Find(port);
  if (live != nullptr && matrix != nullptr) (live->*Action)(GraphicsMatrix::Of(*matrix));
}

template <typename Matrix>
void DrawPixelMap(HostCore& core, KGMPort port, const ZEKPixelMap* pixels, const Matrix* matrix,
                  uint32_t) {
  GraphicsPort* live = core.graphicsPorts.Find(port);
  if (live == nullptr || pixels == nullptr) return;
  // Without a matrix the map is placed by the port's own matrix alone.
  const GraphicsMatrix placement = matrix ? GraphicsMatrix::Of(*matrix) : GraphicsMatrix{};
  // The last record is this very call's, since RecordCall added it just before the body ran.
  if (live->DrawPixelMap(*pixels, placement) == Blit::kUnsupported)
    core.graphicsCalls.back().unsupported = true;
}

// An entry that records the call, then, unless a failure is injected, runs Body (null: nothing
// more; an error-word entry then answers the injected failure).
template <HostSuiteId Suite, std::size_t Index, typename Proc, auto Body>
struct Recorded;

// Takes the slot's function pointer type apart, so that Entry has exactly its signature and can be
// assigned without a cast. Suite and Index are template arguments because a plain function pointer
// can carry no data.
template <HostSuiteId Suite, std::size_t Index, typename R, typename... Args, auto Body>
struct Recorded<Suite, Index, R (*)(Args...), Body> {
  using Answer = std::conditional_t<std::is_void_v<R>, int, R>;

  static R Entry(Args... args) {
    // A void slot has no value to pass through HostEntry, so an int stands in and is dropped at
    // the end.
    Answer answer = HostEntry<Answer>(Answer(), [&](HostCore& core) -> Answer {
      KXErr injected = RecordCall(core, Suite, Index, args...);
      if constexpr (std::is_null_pointer_v<decltype(Body)>) {
        if constexpr (std::is_same_v<R, KXErr>) return injected;
        return Answer();
      } else {
        // An injected failure skips the body and answers the type's zero: NewWindowPort gives null
        // and makes no port, and SaveState saves nothing.
        if (injected != 0) return Answer();
        if constexpr (std::is_void_v<R>) {
          Body(core, args...);
          return Answer();
        } else {
          return Body(core, args...);
        }
      }
    });
    if constexpr (!std::is_void_v<R>) return answer;
  }
};

// The slot index comes from the member's offset, which the ABI header checks.
#define KXHOST_ENTRY(table, suite, Member, Body)                                             \
  (table).Member =                                                                           \
      &Recorded<suite,                                                                       \
                offsetof(std::remove_reference_t<decltype(table)>, Member) / sizeof(KXProc), \
                decltype((table).Member), Body>::Entry
// For slots whose call is logged without touching a port.
#define KXHOST_RECORDED(table, suite, Member) KXHOST_ENTRY(table, suite, Member, nullptr)

KGMSuite2000 MakeManager() {
  constexpr HostSuiteId kSuite = HostSuiteId::kGraphicsManager2000;
  KGMSuite2000 table{};
  KXHOST_ENTRY(table, kSuite, NewWindowPort, &NewWindowPort);
  KXHOST_ENTRY(table, kSuite, NewPortForPort, &NewPortForPort);
  KXHOST_ENTRY(table, kSuite, DisposePort, &DisposeGraphicsPort);
  KXHOST_ENTRY(table, kSuite, BeginPath, &Act<&GraphicsPort::BeginPath>);
  KXHOST_RECORDED(table, kSuite, ClosePath);
  // Moving and drawing a line both just add a point, as the path is only a bounding box.
  KXHOST_ENTRY(table, kSuite, MoveTo, &AddPoint);
  KXHOST_ENTRY(table, kSuite, LineTo, &AddPoint);
  KXHOST_ENTRY(table, kSuite, ClipToPath, &Act<&GraphicsPort::ClipToPath>);
  KXHOST_ENTRY(table, kSuite, SaveState, &Act<&GraphicsPort::SaveState>);
  KXHOST_ENTRY(table, kSuite, RestoreState, &Act<&GraphicsPort::RestoreState>);
  // The outer parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  KXHOST_ENTRY(table, kSuite, ConcatMatrix,
               (&ChangeMatrix<&GraphicsPort::ConcatMatrix, KGMFloatMatrix>));
  KXHOST_ENTRY(table, kSuite, DrawPixelMap, &DrawPixelMap<KGMFloatMatrix>);
  KXHOST_ENTRY(table, kSuite, ReleaseCachedPort, &Cache<true>);
  KXHOST_ENTRY(table, kSuite, SetMatrix, (&ChangeMatrix<&GraphicsPort::SetMatrix, KGMFloatMatrix>));
  // Comes after the named entries, so that only the slots left over become recorders.
  FillUnimplemented<kSuite>(table);
  return table;
}

KGMPortSuite1001 MakePort() {
  constexpr HostSuiteId kSuite = HostSuiteId::kGraphicsPort1001;
  KGMPortSuite1001 table{};
  KXHOST_RECORDED(table, kSuite, GetPortKind);
  KXHOST_ENTRY(table, kSuite, NewPort, &NewTargetPort);
  // Keeping a port makes a new one on the given target, with a fresh state and a disposal of its
  // own.
  KXHOST_ENTRY(table, kSuite, KeepPort, &NewTargetPort);
  KXHOST_ENTRY(table, kSuite, DisposePort, &DisposeGraphicsPort);
  KXHOST_ENTRY(table, kSuite, Retarget, &Retarget);
  FillUnimplemented<kSuite>(table);
  return table;
}

KGMDrawSuite1001 MakeDraw() {
  constexpr HostSuiteId kSuite = HostSuiteId::kGraphicsDraw1001;
  KGMDrawSuite1001 table{};
  KXHOST_ENTRY(table, kSuite, Reset, &Act<&GraphicsPort::Reset>);
  // The int32_t fills Flags and matches the extra argument of the fixed-matrix slots.
  KXHOST_ENTRY(table, kSuite, ConcatFixedMatrix,
               (&ChangeMatrix<&GraphicsPort::ConcatMatrix, KGMFixedMatrix, int32_t>));
  KXHOST_ENTRY(table, kSuite, SetFixedMatrix,
               (&ChangeMatrix<&GraphicsPort::SetMatrix, KGMFixedMatrix, int32_t>));
  KXHOST_ENTRY(table, kSuite, ReleaseCached, &Cache<true>);
  // Clears the mark that ReleaseCached sets; neither of them retires the port.
  KXHOST_ENTRY(table, kSuite, TakeOver, &Cache<false>);
  KXHOST_ENTRY(table, kSuite, DrawPixelMap, &DrawPixelMap<KGMFixedMatrix>);
  FillUnimplemented<kSuite>(table);
  return table;
}

ZEKHostWindowSuite1 MakeHostWindow() {
  ZEKHostWindowSuite1 table{};
  KXHOST_RECORDED(table, HostSuiteId::kHostWindow1, CreateHostWindow);
  return table;
}

#undef KXHOST_RECORDED
#undef KXHOST_ENTRY

}  // namespace

// Built on the first call and kept for the whole run, so every caller gets the same table address.
// The other three accessors work the same way.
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
