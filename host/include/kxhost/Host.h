// The replacement host: loads plug-ins, gives each its own basic suite, offers the host suites,
// delivers messages, and lets tests switch, fake, break and observe all of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <kx/kx_abi.h>
#include <kxhost/FileArea.h>
#include <kxhost/GlosaControl.h>
#include <kxhost/HostErrors.h>
#include <kxhost/HostInitConfig.h>
#include <kxhost/HostModes.h>
#include <kxhost/HostRecords.h>
#include <kxhost/HostSelf.h>
#include <kxhost/IndexedStrings.h>
#include <kxhost/Injection.h>
#include <kxhost/PluginConfig.h>
#include <kxhost/UnicodeConverters.h>
#include <sim/Resources.h>

namespace kxhost {

class HostCore;

class Host {
 public:
  // The newest host answers the C entries; a host must be used on the thread that made it.
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  static Host* Current();

  // Plug-ins. The first plug-in loaded or added is the dialog manager; the rest are clients.
  // A host takes 32 plug-ins (one basic table each); more throw std::length_error.
  // Throws std::runtime_error with dlerror() when the module or its PluginMainHandler is missing.
  KXPluginRef LoadPlugin(const std::string& path, PluginConfig config);
  // The handler is a KXPluginMainProc or any callable of that shape.
  KXPluginRef AddPlugin(PluginConfig config, PluginHandler handler);
  // dlclose; throws std::runtime_error when the module stays loaded. In-process plug-ins are only
  // cut off. Either way the plug-in gets no more messages.
  void UnloadLibrary(KXPluginRef plugin);
  // Another export of a loaded module (null when absent or in-process).
  void* Symbol(KXPluginRef plugin, const char* name) const;

  // Queries about a plug-in; unknown refs throw std::out_of_range.
  std::vector<KXPluginRef> Plugins() const;
  KXPluginRef DialogManager() const;  // null before the first plug-in
  const PluginConfig& Config(KXPluginRef plugin) const;
  uintptr_t Globals(KXPluginRef plugin) const;
  const KXBasicSuite* Basic(KXPluginRef plugin) const;
  PluginState State(KXPluginRef plugin) const;
  KXProc Undefined(KXPluginRef plugin) const;  // that plug-in's basic entry 6

  // Messages with the host's header; the receiver's globals word is stored back afterwards.
  KXErr Startup(KXPluginRef plugin);
  KXErr Shutdown(KXPluginRef plugin);
  KXErr About(KXPluginRef plugin);
  KXErr Unload(KXPluginRef plugin);
  KXErr Reload(KXPluginRef plugin);
  KXErr ZEKStarted(KXPluginRef plugin);
  KXErr ZEKEnding(KXPluginRef plugin);
  // record may be null or the start of a longer record; its header is overwritten.
  KXErr Send(KXPluginRef plugin, const char* caller, const char* selector,
             KXMessageData* record = nullptr);
  // The header goes as given (null, bad check word, null basic); globals are not stored back.
  KXErr SendRaw(KXPluginRef plugin, const char* caller, const char* selector,
                KXMessageData* header);
  // Dialog manager, clients in order, then "ZEK Started"; stops at the first failure.
  KXErr StartAll();
  // "ZEK Ending", clients in reverse, dialog manager last; unloaded ones are reloaded first.
  // Answers the first failure but shuts everything down.
  KXErr ShutdownAll();
  bool NeedsShutdown() const;

  // Host suites. OfferTable copies the table; its null slots stay null.
  void OfferTable(std::string_view name, int32_t version, const void* table, std::size_t slots);
  void Offer(std::string_view name, std::initializer_list<int32_t> versions);
  void Withhold(std::string_view name, int32_t version);
  void NullEntry(std::string_view name, int32_t version, std::size_t index);

  // Published suites.
  void ForgetSuite(std::string_view name, int32_t version);  // throws when never registered
  void FindAnswersNullRef(std::string_view name, int32_t version);
  void ProcsElsewhere(std::string_view name, int32_t version);
  // The registered block's slots, sized from its allocation; empty when never registered.
  std::span<const KXProc> PublishedSlots(std::string_view name, int32_t version) const;
  std::vector<Registration> Registrations() const;

  UnicodeConverters& Unicode();

  // The application itself, calling the host suites the dialog manager publishes.
  HostSelf Self() const { return HostSelf(*this); }

  // "ZEK Host Init Suite" v1-3: what its entries answer, and what its callbacks saw.
  HostInitConfig& HostInit();
  const HostCallbackLog& CallbackLog() const;
  // Entries 7 and 8.
  IndexedStrings& Strings();

  // Resources. Every plug-in gets its own stand-in resource file, named after its fileName;
  // both its chains are that file over the system file until SetChain1.
  sim::ResourceFileBuilder ResourceFile(KXPluginRef plugin) const;
  // Files from the current one down to the system file.
  void SetChain1(KXPluginRef plugin, std::vector<int16_t> files);
  // What "KX Access Suite" entry 6 and the resource-file callback give for the plug-in.
  void SetAccessInfo(KXPluginRef plugin, AccessInfoMode mode);
  int32_t AccessHolds(KXPluginRef plugin) const;
  // The adapter that "KX Plug-ins Suite" entry 18 reports, by its "KX Adapters Suite" name;
  // empty: the plug-in has none (the default).
  void SetAdapterName(KXPluginRef plugin, std::string name);
  // The files next to the plug-ins that "KX Files Suite" lists and "OV Data Filter Suite" opens;
  // every plug-in's file is there from the start. "KX Files Suite" v4 goes by Withhold.
  FileArea& Files();
  // "OV Data Filter Suite": a read that gets fewer bytes than asked answers -39 (off by default).
  void SetStrictShortReads(bool strict);
  // Every stream opened, in order, closed ones included.
  const std::vector<StreamRecord>& Streams() const;
  // The dictionaries and owner of the Glosa suites, the givers and the live string count.
  GlosaControl& Glosa();
  // The stand-in's resource chain, from the current file down to the system file.
  static std::vector<int16_t> ResourceChainNow();

  // Graphics-manager suites offered (all by default); "ZEK Host Window Suite" goes by Offer and
  // Withhold.
  void SetGraphicsPresence(GraphicsPresence presence);
  const std::vector<GraphicsCall>& GraphicsCalls() const;

  // Failure injection and call counts (since the host was made).
  void Inject(Injection injection);
  void ClearInjections();
  uint64_t Calls(HostCall call) const;

  // Observation.
  std::vector<Allocation> Allocations() const;
  int32_t Held(KXPluginRef plugin, std::string_view name, int32_t version) const;
  // Suites held (a suite acquired again while held shows a count above 1), port tokens, entered
  // scopes, access holds, prepared messages, open streams, file lists and localisable strings.
  std::vector<Imbalance> Balance() const;
  const std::vector<MessageRecord>& Messages() const;
  const std::vector<SuiteRequest>& SuiteRequests() const;
  const std::vector<Violation>& Violations() const;  // those not yet expected
  // Consumes the oldest violation of the kind; false when there is none.
  bool ExpectViolation(ViolationKind kind);

  HostCore& Core() { return *core_; }

 private:
  std::unique_ptr<HostCore> core_;
  Host* previous_;
};

}  // namespace kxhost
