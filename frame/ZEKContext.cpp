/*
 * Brings the dialog manager's single context up and down and passes the host's messages on to the
 * listeners. Create takes host suites first, because the constructor and Initialize use them;
 * Initialize then reads the host's values, sets the language code and starts the listeners.
 * OnStarted and OnEnding notify in separate passes, so one kind of notice is finished before the
 * next begins. Destroy runs Terminate while the suites are still held and gives them back
 * afterwards.
 */
#include "frame/ZEKContext.h"

#include <clocale>
#include <optional>
#include <string>

#include <mac/MacMemory.h>
#include <mac/Script.h>

#include "frame/ErrorCodes.h"
#include "frame/ExtensibleHostProvidedSuite.h"
#include "frame/GestaltValue.h"
#include "frame/KXErrException.h"
#include "frame/Lasting.h"
#include "frame/Plugin.h"
#include "frame/RegionLanguageCode.h"
#include "frame/ZEKCachedResourceList.h"
#include "frame/ZEKContextListener.h"
#include "frame/ZEKCustomResourceList.h"
#include "frame/ZEKFileTable.h"
#include "frame/ZEKHostInitEntry.h"
#include "frame/ZEKHostSuites.h"
#include "frame/ZEKPlugin.h"
#include "frame/ZEKStringEnvironment.h"

namespace {

constexpr uint32_t kOptionAccessReference = 0x1;
constexpr int32_t kAboutList = -4400;
constexpr int32_t kHostStringSize = 256;

// Rows of the host-suite table.
constexpr int32_t kDrawingRows = 1, kDrawingRowCount = 4;
// Apart from the drawing rows because the constructor already needs the Unicode suite, while those
// rows wait for OnStarted.
constexpr int32_t kUnicodeRow = 5;
constexpr int32_t kFrameworkRows = 6, kFrameworkRowCount = 5;

// The system's decimal separator: the first byte of the number format, '.' without one.
char ReadDecimalSeparator() {
  Handle format = GetIntlResource(0);
  if (format == nullptr) return '.';
  // A resource handle can exist while its data is not in memory, and its master pointer is then
  // null. That is an error here, unlike a missing resource, which falls back to '.'.
  if (*format == nullptr || GetHandleSize(format) < 1) {
    throw Tessel::KXErrException(kErrParameter);
  }
  return (*format)[0];
}

// From Create to Destroy, off the heap: a module closed without "Shutdown" leaves nothing behind
// that nothing reaches.
std::optional<ExtensibleHostProvidedSuite>& HostInitAccessor() {
  static Tessel::NeverDestroyed<std::optional<ExtensibleHostProvidedSuite>> accessor;
  return *accessor;
}

}  // namespace

void ZEKContext::Create(bool flag) {
  if (instance_ != nullptr) return;
  HostInitAccessor().emplace();  // it is the instance until Destroy
  // A refusal only leaves the later rows unacquired; their users go without.
  AcquireHostSuites(kFrameworkRows, kFrameworkRowCount, true);
  AcquireHostSuites(kUnicodeRow, 1, true);
  instance_ = new ZEKContext(Tessel::Plugin::GetThisPluginRef());
  // instance_ is already set, so code called from Initialize can reach the context through Get.
  instance_->Initialize(flag);
}

void ZEKContext::Destroy() {
  if (instance_ != nullptr) {
    instance_->Terminate();
    delete instance_;
  }
  instance_ = nullptr;
  // Runs even without an instance: when the constructor threw, the suites Create took are still to
  // be given back. The drawing rows are those OnStarted took.
  ReleaseHostSuites(kDrawingRows, kDrawingRowCount);
  ReleaseHostSuites(kUnicodeRow, 1);
  ReleaseHostSuites(kFrameworkRows, kFrameworkRowCount);
  HostInitAccessor().reset();
  // Comes last because Terminate frees blocks through this suite.
  ZEKPlugin::ClearOwnBasicSuite();
}

// Default increments by units index; indexes 9 and 11 step like the plain units.
ZEKContext::ZEKContext(KXPluginRef plugin)
    : plugin_(plugin),
      smallIncrements_{1, 1, 9, 2.8346457f, 2.8346457f, 3, 1, 1, 0.70866144f, 1, 1, 1},
      largeIncrements_{10, 6, 72, 28.346457f, 28.346457f, 12, 10, 10, 2.8346457f, 10, 10, 10} {
  std::setlocale(LC_ALL, "");
  systemVersion_ = static_cast<uint32_t>(GetGestaltValue(kx::FourCC("sysv")));
  decimalSeparator_ = ReadDecimalSeparator();
  ZEKStringEnvironment::Attach(ZEKHostSuites::unicode, &options_);
}

ZEKContext::~ZEKContext() {
  // The environment was given the address of options_, so it is detached here, before the members
  // are destroyed.
  ZEKStringEnvironment::Detach();
}

// Each entry is optional; where the host has none, the member keeps its initial value, such as 3
// for options_.
void ZEKContext::ReadHostInitValues(bool flag) {
  if (auto entry = HostInitEntry(&ZEKHostInitSuite::GetHostPortProcs)) entry(&hostPortProcs_, flag);
  if (auto entry = HostInitEntry(&ZEKHostInitSuite::GetHostString)) {
    char text[kHostStringSize] = {};
    entry(text, kHostStringSize);
    text[kHostStringSize - 1] = '\0';  // the host may fill the whole buffer
    hostString_ = text;
  }
  if (auto entry = HostInitEntry(&ZEKHostInitSuite::GetHostRecord)) entry(&hostRecord_);
  if (auto entry = HostInitEntry(&ZEKHostInitSuite::GetOptions)) {
    // Starts at 0, so an entry that writes nothing gives 0 and not the initial 3.
    uint32_t options = 0;
    entry(&options);
    options_ = options;
  }
  if (auto entry = HostInitEntry(&ZEKHostInitSuite::GetScreenRectProc)) {
    ZEKScreenRectProc proc = nullptr;
    entry(&proc);
    screenRectProc_ = proc;
  }
}

void ZEKContext::Initialize(bool flag) {
  // Must come first, since the next step tests a bit of the options read here.
  ReadHostInitValues(flag);
  if ((options_ & kOptionAccessReference) != 0 && ZEKHostSuites::access != nullptr) {
    // A refusal is not an error: the reference stays null and Terminate then skips the release.
    if (ZEKHostSuites::access->AcquireAccess(plugin_, &accessRef_) != kErrNone) {
      accessRef_ = nullptr;
    }
  }
  InitLanguageCodeFromRegion(*this);
  // A listener that could not start (the platform without its callback table) still lets every
  // other step run; the first failure is thrown at the end.
  KXErr failure = kErrNone;
  ZEKContextListener::ForEach([&](ZEKContextListener& listener) {
    const KXErr result = listener.OnContextStart(*this);
    // Later failures do not replace the first: results 0, 5, 0, 7 make 5 the error thrown.
    if (failure == kErrNone) failure = result;
  });
  SaveScreenRect();
  themeImages_.SetFixedImages(systemVersion_);
  Tessel::ThrowIfError(failure);
}

void ZEKContext::Terminate() {
  // Cached blocks carry pointers to formats, so they go before the format list, and while the
  // basic suite can still free their data.
  cachedResources_.reset();
  customResources_.reset();
  if (accessRef_ != nullptr && ZEKHostSuites::access != nullptr) {
    ZEKHostSuites::access->ReleaseAccess(accessRef_);
  }
  accessRef_ = nullptr;
  if (const KXBasicSuite* basic = ZEKPlugin::OwnBasicSuite()) {
    FreeUnitNameTable(unitNames_, *basic);
    unitNames_ = nullptr;
  }
  // Listeners are told last and find both resource lists gone and the access reference given back.
  ZEKContextListener::ForEach(
      [this](ZEKContextListener& listener) { listener.OnContextTerminate(*this); });
}

KXErr ZEKContext::OnEnding() {
  // Set before the passes, so listeners see the layout locked in both.
  paletteLayoutLocked_ = true;
  ZEKContextListener::ForEach(
      [this](ZEKContextListener& listener) { listener.OnPalettesEnding(*this); });
  ZEKContextListener::ForEach(
      [this](ZEKContextListener& listener) { listener.OnHostEnding(*this); });
  return kErrNone;
}

KXErr ZEKContext::OnStarted() {
  // Done before any listener runs; the answer is not checked, so a refusal does not stop the
  // start.
  AcquireHostSuites(kDrawingRows, kDrawingRowCount, false);
  ZEKContextListener::ForEach(
      [this](ZEKContextListener& listener) { listener.OnHostStarting(*this); });
  // Counted between the passes: at the first start IsStarted is still false in OnHostStarting and
  // true in the two passes after it.
  ++startedCount_;
  SuspendFloatingWindows(true);
  ZEKContextListener::ForEach(
      [this](ZEKContextListener& listener) { listener.OnPalettesStarted(*this); });
  ZEKContextListener::ForEach(
      [this](ZEKContextListener& listener) { listener.OnHostStarted(*this); });
  return kErrNone;
}

void ZEKContext::GetAboutTexts(ZEKString& text1, ZEKString& text2) {
  ZEKString first;
  GetIndexString(plugin_, kAboutList, 1, first);
  char narrow[256];
  first.GetCString(narrow, sizeof narrow);
  const std::string separator(1, decimalSeparator_);
  // With ',' as the separator this reads 3,10,32.
  const std::string version = "3" + separator + "10" + separator + "32";
  // The joined temporary lives to the end of the statement, so the pointer from c_str is valid
  // during the assignment.
  text1 = (narrow + version).c_str();
  GetIndexString(plugin_, kAboutList, 2, text2);
}

void ZEKContext::ShowAbout() {
  ZEKString text1, text2;
  GetAboutTexts(text1, text2);
  ZEKContextListener::ForEach(
      [&](ZEKContextListener& listener) { listener.OnShowAbout(*this, text1, text2); });
}

ZEKCustomResourceList& ZEKContext::ProvideCustomResourceList() {
  if (customResources_ == nullptr) customResources_ = std::make_unique<ZEKCustomResourceList>();
  return *customResources_;
}

ZEKCachedResourceList& ZEKContext::ProvideCachedResourceList() {
  if (cachedResources_ == nullptr) cachedResources_ = std::make_unique<ZEKCachedResourceList>();
  return *cachedResources_;
}

ZEKFileTable& ZEKContext::GetFileTable() {
  // Terminate does not reset this table, so it lasts until the context is deleted.
  if (fileTable_ == nullptr) fileTable_ = std::make_unique<ZEKFileTable>();
  return *fileTable_;
}

void ZEKContext::SetLastLoadError(int32_t code, int32_t detail) {
  lastLoadError_ = code;
  lastLoadDetail_ = detail;
}

// Reading does not clear the pair; it stays until the next SetLastLoadError.
void ZEKContext::GetLastLoadError(int32_t& code, int32_t& detail) const {
  code = lastLoadError_;
  detail = lastLoadDetail_;
}
