/*
 * Gives a test or tool one object through which to load plug-ins, send them messages, shape the
 * suites they find and read back what they did. The state sits in HostCore, and most methods look
 * a plug-in up there or pass the request on to a part of the core. Lifecycle and Messenger are
 * made afresh for each call and work on that same core. Hosts nest: the newest is the current one,
 * and each remembers the one before it.
 */
#include <kxhost/Host.h>

#include <stdexcept>
#include <utility>

#include "BasicSuite.h"
#include "HostCore.h"
#include "Lifecycle.h"
#include "Messenger.h"
#include "ModuleLoader.h"
#include "SlotRecorders.h"

namespace kxhost {

namespace {

// The innermost live host, null when there is none. It is a plain pointer without locking, so
// hosts have to be made and destroyed where no other thread reads it.
Host* current = nullptr;

}  // namespace

// The core is built before this host becomes current, so if that throws, the earlier host stays
// current.
Host::Host() : core_(std::make_unique<HostCore>()), previous_(current) {
  current = this;
}

// Hosts have to go in reverse order of their making. With A, then B, destroying B makes A current
// again; destroying A first would leave B to restore a pointer to a dead host.
Host::~Host() {
  // Modules still open are closed without the unload check: a destructor must not throw.
  for (KXPlugin* plugin : core_->plugins.All())
    if (void* module = std::exchange(plugin->module, nullptr)) ModuleLoader::Release(module);
  current = previous_;
}

Host* Host::Current() {
  return current;
}

KXPluginRef Host::LoadPlugin(const std::string& path, PluginConfig config) {
  ModuleLoader::Module module = ModuleLoader::Open(path);
  // The ref is the address of the core's own plug-in record, so it means nothing to another host.
  return &core_->AddPlugin(std::move(config), path, module.handle, module.main);
}

KXPluginRef Host::AddPlugin(PluginConfig config, PluginHandler handler) {
  // Such a plug-in has no module and no entry point, so the handler is the only thing that could
  // answer its messages.
  if (!handler) throw std::invalid_argument("kxhost: AddPlugin without a handler");
  return &core_->AddPlugin(std::move(config), {}, nullptr, std::move(handler));
}

void Host::UnloadLibrary(KXPluginRef ref) {
  KXPlugin& plugin = core_->plugins.Get(ref);
  // The plug-in is cut off and its handler dropped before the module goes. Its record stays, so
  // its state and configuration can still be read through the ref.
  plugin.cutOff = true;
  plugin.handler = nullptr;
  // The handle is cleared before the close, so neither a second call nor the destructor closes the
  // module again, even if Close throws.
  if (void* module = std::exchange(plugin.module, nullptr))
    ModuleLoader::Close(module, plugin.path);
}

void* Host::Symbol(KXPluginRef ref, const char* name) const {
  return ModuleLoader::Symbol(core_->plugins.Get(ref).module, name);
}

std::vector<KXPluginRef> Host::Plugins() const {
  std::vector<KXPluginRef> refs;
  for (KXPlugin* plugin : core_->plugins.All())
    refs.push_back(plugin);
  return refs;
}

KXPluginRef Host::DialogManager() const {
  // Whichever plug-in the core lists first plays this part; nothing marks it as special.
  return core_->plugins.First();
}

const PluginConfig& Host::Config(KXPluginRef ref) const {
  return core_->plugins.Get(ref).config;
}

uintptr_t Host::Globals(KXPluginRef ref) const {
  return core_->plugins.Get(ref).globals;
}

const KXBasicSuite* Host::Basic(KXPluginRef ref) const {
  // Each plug-in has a basic suite table of its own, picked by its slot.
  return BasicSuite::Table(core_->plugins.Get(ref).slot);
}

PluginState Host::State(KXPluginRef ref) const {
  return core_->plugins.Get(ref).state;
}

KXProc Host::Undefined(KXPluginRef ref) const {
  return Basic(ref)->Undefined;
}

// The seven helpers differ only in the message they send.
#define KXHOST_LIFECYCLE_HELPER(Helper)                                                 \
  KXErr Host::Helper(KXPluginRef ref) {                                                 \
    return Lifecycle(*core_).Run(core_->plugins.Get(ref), LifecycleMessage::k##Helper); \
  }
// The helper's name is pasted into the enumerator, so Startup sends LifecycleMessage::kStartup; a
// new helper needs an enumerator of the same name.
KXHOST_LIFECYCLE_HELPER(Startup)
KXHOST_LIFECYCLE_HELPER(Shutdown)
KXHOST_LIFECYCLE_HELPER(About)
KXHOST_LIFECYCLE_HELPER(Unload)
KXHOST_LIFECYCLE_HELPER(Reload)
KXHOST_LIFECYCLE_HELPER(ZEKStarted)
KXHOST_LIFECYCLE_HELPER(ZEKEnding)
#undef KXHOST_LIFECYCLE_HELPER

KXErr Host::Send(KXPluginRef ref, const char* caller, const char* selector, KXMessageData* record) {
  return Messenger(*core_).Send(core_->plugins.Get(ref), caller, selector, record);
}

KXErr Host::SendRaw(KXPluginRef ref, const char* caller, const char* selector,
                    KXMessageData* header) {
  return Messenger(*core_).SendRaw(core_->plugins.Get(ref), caller, selector, header);
}

KXErr Host::StartAll() {
  return Lifecycle(*core_).StartAll();
}
KXErr Host::ShutdownAll() {
  return Lifecycle(*core_).ShutdownAll();
}
bool Host::NeedsShutdown() const {
  return Lifecycle(*core_).NeedsShutdown();
}

void Host::OfferTable(std::string_view name, int32_t version, const void* table,
                      std::size_t slots) {
  // The slot count has to come from the caller, since a bare table pointer does not tell its
  // length.
  core_->registry.OfferCopy(name, version, table, slots);
}

void Host::Offer(std::string_view name, std::initializer_list<int32_t> versions) {
  for (int32_t version : versions)
    core_->registry.Offer(name, version);
}

void Host::Withhold(std::string_view name, int32_t version) {
  core_->registry.Withhold(name, version);
}

void Host::NullEntry(std::string_view name, int32_t version, std::size_t index) {
  core_->registry.NullEntry(name, version, index);
}

void Host::ForgetSuite(std::string_view name, int32_t version) {
  core_->registry.Forget(name, version);
}

void Host::FindAnswersNullRef(std::string_view name, int32_t version) {
  core_->registry.SetFindAnswersNullRef(name, version);
}

void Host::ProcsElsewhere(std::string_view name, int32_t version) {
  core_->registry.SetProcsElsewhere(name, version);
}

std::span<const KXProc> Host::PublishedSlots(std::string_view name, int32_t version) const {
  // A suite that is not registered gives an empty span. Otherwise the span looks straight at the
  // published procs, not at a copy, and must not be used once that block is gone.
  const KXSuite* suite = core_->registry.Registered(name, version);
  if (!suite) return {};
  // The length comes from the tracked size of the block: 56 bytes with 8-byte pointers make 7
  // slots.
  return {static_cast<const KXProc*>(suite->procs),
          core_->blocks.SizeOf(suite->procs) / sizeof(KXProc)};
}

std::vector<Registration> Host::Registrations() const {
  std::vector<Registration> all;
  // Forgotten suites are listed too, with their flag set. The last field tells whether the procs
  // block has been freed while its registration remains.
  for (const KXSuite* suite : core_->registry.All())
    all.push_back({suite->name, suite->apiVersion, suite->internalVersion, suite->owner,
                   suite->procs, suite->forgotten,
                   core_->blocks.StandingOf(suite->procs) == BlockTracker::Standing::kFreed});
  return all;
}

UnicodeConverters& Host::Unicode() {
  return core_->unicode;
}

HostInitConfig& Host::HostInit() {
  return core_->hostInit;
}

const HostCallbackLog& Host::CallbackLog() const {
  return core_->callbackLog;
}

IndexedStrings& Host::Strings() {
  return core_->indexedStrings;
}

sim::ResourceFileBuilder Host::ResourceFile(KXPluginRef ref) const {
  // Returns a copy, so changes to it do not reach the plug-in's resources.
  return *core_->plugins.Get(ref).resources;
}

void Host::SetChain1(KXPluginRef ref, std::vector<int16_t> files) {
  core_->plugins.Get(ref).chain1 = std::move(files);
}

void Host::SetAccessInfo(KXPluginRef ref, AccessInfoMode mode) {
  core_->plugins.Get(ref).accessInfo = mode;
}

void Host::SetAdapterName(KXPluginRef ref, std::string name) {
  core_->plugins.Get(ref).adapterName = std::move(name);
}

int32_t Host::AccessHolds(KXPluginRef ref) const {
  return core_->plugins.Get(ref).access.holds;
}

FileArea& Host::Files() {
  return core_->files;
}

void Host::SetStrictShortReads(bool strict) {
  core_->streams.strictShortReads = strict;
}

const std::vector<StreamRecord>& Host::Streams() const {
  return core_->streams.Log();
}

GlosaControl& Host::Glosa() {
  return core_->glosa;
}

std::vector<int16_t> Host::ResourceChainNow() {
  // Reads nothing from this host's core, so the answer is the same whichever host is asked.
  return ResourceChains::Now();
}

void Host::SetGraphicsPresence(GraphicsPresence presence) {
  // kManagerOnly offers the manager suite and withholds the other two, kPortAndDraw does the
  // reverse, and kAll offers all three. Any other value withholds them all.
  bool manager = presence == GraphicsPresence::kManagerOnly || presence == GraphicsPresence::kAll;
  bool portAndDraw =
      presence == GraphicsPresence::kPortAndDraw || presence == GraphicsPresence::kAll;
  const std::pair<HostSuiteId, bool> suites[] = {{HostSuiteId::kGraphicsManager2000, manager},
                                                 {HostSuiteId::kGraphicsPort1001, portAndDraw},
                                                 {HostSuiteId::kGraphicsDraw1001, portAndDraw}};
  // Suites not wanted are withheld explicitly, so a later call fully replaces the presence set by
  // an earlier one.
  for (const auto& [suite, offered] : suites) {
    const SuiteName& name = NameOf(suite);
    if (offered)
      core_->registry.Offer(name.name, name.version);
    else
      core_->registry.Withhold(name.name, name.version);
  }
}

const std::vector<GraphicsCall>& Host::GraphicsCalls() const {
  // This is the live log, not a copy: later calls add to it and can move its records, so keep no
  // reference to an element across plug-in calls.
  return core_->graphicsCalls;
}

void Host::Inject(Injection injection) {
  core_->injector.Add(std::move(injection));
}
void Host::ClearInjections() {
  core_->injector.Clear();
}
uint64_t Host::Calls(HostCall call) const {
  return core_->injector.Calls(call);
}

std::vector<Allocation> Host::Allocations() const {
  // A snapshot by value, unlike the logs returned by reference: blocks allocated or freed later do
  // not show in it.
  return core_->blocks.Live();
}

int32_t Host::Held(KXPluginRef plugin, std::string_view name, int32_t version) const {
  return core_->balance.Held(plugin, name, version);
}

std::vector<Imbalance> Host::Balance() const {
  return core_->Imbalances();
}

const std::vector<MessageRecord>& Host::Messages() const {
  return core_->recorder.Messages();
}

const std::vector<SuiteRequest>& Host::SuiteRequests() const {
  return core_->recorder.Requests();
}

const std::vector<Violation>& Host::Violations() const {
  return core_->recorder.Violations();
}

bool Host::ExpectViolation(ViolationKind kind) {
  return core_->recorder.Expect(kind);
}

}  // namespace kxhost
