// The interpreter: steps read from the input, each a call into one slot of a published suite
// version or some user input queued between calls. Procedures the client gave may run steps of
// their own from inside the system.
//
// The input, a byte that runs out reading as zero:
//   step     := call | input | end
//   call     := op (0x00-0x7F: the suite, by its place in the list) version slot argument...
//               version: the version of that number, else one by place; slot: by place; the
//               arguments are drawn per parameter type (Arguments.h)
//   input    := op (0x80-0xEF) kind detail...   (UserInput.h)
//   end      := op (0xF0-0xFF)
// After each top-level call the world plays the input left over, as the application would idle.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include <kx/kx_abi.h>
#include <sim/Events.h>
#include <zek/ZEKBasicSuite.h>
#include <zek/ZEKCustomItemMessage.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKHostSuite.h>
#include <zek/ZEKItemSuite.h>

#include "ArgumentSource.h"
#include "Arguments.h"
#include "ClientHooks.h"
#include "HandlePool.h"
#include "InputReader.h"
#include "PlatformAnswers.h"
#include "SequenceClient.h"
#include "SequenceFailure.h"
#include "SequenceSlot.h"
#include "UserInput.h"
#include "WayOut.h"

class SuiteSequence final : public ClientHooks {
 public:
  // The client holds every version; its newest dialog, item and host tables serve the
  // sequence's own calls.
  SuiteSequence(InputReader& input, const SequenceClient& client, KXPluginRef dialogManager)
      : input_(input),
        client_(client),
        dialogManager_(dialogManager),
        dialogs_(Required(client.Table<ZEKDialogSuite9>(ZEK_DIALOG_SUITE, 9))),
        items_(Required(client.Table<ZEKItemSuite10>(ZEK_ITEM_SUITE, 10))),
        wayOut_(dialogs_, Required(client.Table<ZEKHostSuite6>(ZEK_HOST_SUITE, 6))),
        userInput_(dialogs_, items_) {}

  // Every step of the input, then whatever input is left.
  void Run() {
    while (!input_.Empty() && calls_ < kMostCalls) {
      const uint8_t op = input_.Byte();
      if (op >= kFirstEndOp) break;
      if (op >= kFirstInputOp) {
        QueueInput();
        continue;
      }
      wayOut_.NewCall();
      Call(op);
      queued_ = 0;
      wayOut_.Ensure();
      sim::PumpUntilIdle();
    }
    wayOut_.Ensure();
    sim::PumpUntilIdle();
  }
  // From now on the client's procedures only note what they are given: the client is about to
  // release its suites.
  void End() { ended_ = true; }

  // Draws the entry's arguments, calls it and keeps what it answered.
  template <typename R, typename... A>
  void Invoke(R (*entry)(A...), const SequenceSlot& slot) {
    if (entry == nullptr || slot.roles.size() != sizeof...(A)) {
      FailSequence(std::string(slot.name) + ": a null slot, or parameters that do not parse");
    }
    ArgumentSource source(input_, handles_, integers_, client_.Ref(), dialogManager_, slot.roles);
    const std::tuple<Drawn<A>...> arguments{DrawArgument<A>(source)...};
    try {
      if constexpr (std::is_void_v<R>) {
        std::apply([entry](const Drawn<A>&... drawn) { entry(drawn.value...); }, arguments);
      } else {
        const R result = std::apply(
            [entry](const Drawn<A>&... drawn) { return entry(drawn.value...); }, arguments);
        Keep(result, source);
      }
    } catch (...) {
      FailSequence(std::string(slot.name) + " let a C++ exception out");
    }
    std::apply([&](const Drawn<A>&... drawn) { (AfterCall(drawn, source), ...); }, arguments);
  }

  void Observe(const HandlePool::Handle& handle) override {
    handles_.Keep(handle.address, handle.kind);
  }
  void CallBack() override {
    if (ended_ || depth_ >= kMostDepth || input_.Empty() || calls_ >= kMostCalls) return;
    ++depth_;
    const uint8_t op = input_.Byte();
    if (op < kFirstInputOp) {
      Call(op);
    } else if (op < kFirstEndOp) {
      QueueInput();
    }
    --depth_;
  }
  void EndRun(const HandlePool::Handle& owner) override {
    if (ended_) return;
    const ZEKDialogRef dialog = DialogOf(owner);
    const int32_t itemID = input_.Pick(std::array<int32_t, 4>{1, 2, 0, -1});
    const ZEKBool force = input_.Choose(2) == 0 ? 1 : 0;
    dialogs_.EndModal(dialog, itemID, force);
  }
  // Builds a user item, runs a step and answers the newest item (which may be anything), or
  // answers none.
  void BuildCustomItem(ZEKCreateCustomItemMessage& message) override {
    Observe({message.dialog, HandleKind::kDialog});
    if (ended_) return;
    switch (input_.Choose(3)) {
      case 0:
        message.item = dialogs_.CreateItem(message.dialog, message.itemID, "ZEK User Type",
                                           &message.bounds, message.init, message.userData, 0);
        break;
      case 1:
        CallBack();
        message.item = static_cast<ZEKItemRef>(handles_.Latest(HandleKind::kItem));
        break;
      default:
        break;
    }
    Observe({message.item, HandleKind::kItem});
  }

 private:
  static constexpr uint8_t kFirstInputOp = 0x80;
  static constexpr uint8_t kFirstEndOp = 0xF0;
  static constexpr int kMostCalls = 256;
  static constexpr int kMostDepth = 3;
  // User input steps a top-level call may queue, its nested steps included.
  static constexpr int kMostQueued = 24;

  template <typename T>
  static const T& Required(const T* table) {
    if (table == nullptr) FailSequence("the client holds no newest dialog, item or host table");
    return *table;
  }

  void Call(uint8_t op) {
    const auto suites = client_.Suites();
    const SequenceSuite& suite = *suites[op < suites.size() ? op : op % suites.size()];
    const SequenceVersion& version = VersionOf(suite);
    const SequenceSlot& slot = version.slots[input_.Choose(version.slots.size())];
    ++calls_;
    wayOut_.Ensure();
    if (std::string_view(suite.name) == ZEK_BASIC_SUITE) QueuePlatformAnswers(input_);
    slot.call(*this, client_.Table(version), slot);
  }
  const SequenceVersion& VersionOf(const SequenceSuite& suite) {
    const uint8_t number = input_.Byte();
    for (const SequenceVersion& version : suite.versions) {
      if (version.version == number) return version;
    }
    return suite.versions[number % suite.versions.size()];
  }
  void QueueInput() {
    if (queued_ >= kMostQueued) return;
    ++queued_;
    userInput_.Queue(input_, handles_);
  }
  // A timer's owner is a dialog or an item; without a handle, the newest dialog.
  ZEKDialogRef DialogOf(const HandlePool::Handle& owner) const {
    switch (owner.kind) {
      case HandleKind::kDialog:
        return static_cast<ZEKDialogRef>(owner.address);
      case HandleKind::kItem:
        return items_.GetDialog(static_cast<ZEKItemRef>(owner.address));
      case HandleKind::kOwner: {
        const ZEKDialogRef ofItem = items_.GetDialog(static_cast<ZEKItemRef>(owner.address));
        return ofItem != nullptr ? ofItem : static_cast<ZEKDialogRef>(owner.address);
      }
      default:
        return static_cast<ZEKDialogRef>(handles_.Latest(HandleKind::kDialog));
    }
  }

  InputReader& input_;
  const SequenceClient& client_;
  const KXPluginRef dialogManager_;
  const ZEKDialogSuite9& dialogs_;
  const ZEKItemSuite10& items_;
  WayOut wayOut_;
  UserInput userInput_;
  HandlePool handles_;
  IntegerPool integers_;
  int calls_ = 0;
  int depth_ = 0;
  int queued_ = 0;
  bool ended_ = false;
};

// The slot of entry Member in a version's table type.
template <typename Table, auto Member>
SequenceSlot SlotOf(std::string_view name, std::string_view parameters) {
  return {name, RolesOf(parameters),
          [](SuiteSequence& sequence, const void* table, const SequenceSlot& slot) {
            sequence.Invoke(static_cast<const Table*>(table)->*Member, slot);
          }};
}
