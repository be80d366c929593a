// A client plug-in that owns "ZEK Dialog Resource": at its start it registers the format and
// stores its dialogs with StoreResourceData; asked to read one, it finds the stored bytes, parses
// them in a small text format of its own and builds the dialog through the message's callbacks
// and the dialog and item suites, as a plug-in author's reader would.
//
// The format, lines ending in '\n', fields separated by '\t':
//   style  options (hex)  name  title                      the dialog; an empty title keeps it
//   type   id  top  left  bottom  right  text              one line per item
// A read calls init with the style and name, set options, place window, makes the items and then
// sets the title; a reload sets the title and the item texts again and places the window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <kx/kx_abi.h>
#include <kx/zek_host_abi.h>
#include <kxhost/Host.h>
#include <zek/ZEKCustomResourceSuite.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>

#include "ClientResourceStore.h"

struct DialogResourceItem {
  std::string type;
  int32_t id = 0;
  ZEKRect bounds{};
  std::string text;
};

struct DialogResourceText {
  int32_t style = 0;
  uint32_t options = 0;
  std::string name;
  std::string title;
  std::vector<DialogResourceItem> items;

  std::string Encode() const;
  // Nothing for bytes that are not of the format.
  static std::optional<DialogResourceText> Decode(std::string_view bytes);
};

class DialogResourceReader {
 public:
  static constexpr const char* kDescription = "Test dialog resources";
  static constexpr uint32_t kVersion = 1;
  // The reader's answer to bytes it cannot parse and to an item the dialog would not make.
  static constexpr KXErr kBadResource = kx::FourCCErr("rFmt");
  static constexpr KXErr kItemRefused = kx::FourCCErr("rItm");

  // What the reader was asked, one record per resource message.
  struct Message {
    bool reload = false;
    ZEKDialogRef dialog = nullptr;
    ZEKDialogResourceProcs procs{};
    int32_t id = 0;
    std::string name;
    KXErr initResult = 0;  // of the read's init call
  };

  // What the reader does with a message in place of Build (tests that break the reader).
  using ReadProc = std::function<KXErr(DialogResourceReader& reader, ZEKResourceMessage& message)>;

  explicit DialogResourceReader(kxhost::Host& host, kxhost::PluginConfig config = {
                                                        "Dialog Reader", "DialogReader.plugin"});
  DialogResourceReader(const DialogResourceReader&) = delete;
  DialogResourceReader& operator=(const DialogResourceReader&) = delete;

  KXPluginRef Plugin() const { return plugin_; }

  // Stores the dialog under the reader's own reference and the id: kept until the reader starts,
  // stored at once after. StoreResourceData's answer (0 while kept).
  KXErr Store(int32_t id, const DialogResourceText& dialog) {
    return StoreBytes(id, dialog.Encode());
  }
  KXErr StoreBytes(int32_t id, std::string bytes) {
    return store_.Store(plugin_, id, std::move(bytes));
  }

  // The reading of a message as described above; the reader's answer.
  KXErr Build(ZEKResourceMessage& message);
  void SetRead(ReadProc read) { read_ = std::move(read); }

  const std::vector<Message>& Messages() const { return messages_; }
  // The reader's suites, held from its start to its shutdown (null outside).
  const ZEKDialogSuite9* Dialogs() const { return dialogs_; }
  const ZEKItemSuite10* Items() const { return items_; }

 private:
  KXErr OnMessage(const char* caller, const char* selector, KXMessageData* message);
  KXErr StartUp(KXMessageData& message);
  void ShutDown(KXMessageData& message);
  KXErr Read(ZEKResourceMessage& message, const DialogResourceText& dialog);
  KXErr Reread(ZEKResourceMessage& message, const DialogResourceText& dialog);

  KXPluginRef plugin_ = nullptr;
  const ZEKCustomResourceSuite3* resources_ = nullptr;
  const ZEKDialogSuite9* dialogs_ = nullptr;
  const ZEKItemSuite10* items_ = nullptr;
  ClientResourceStore store_{kDescription, kVersion};
  std::vector<Message> messages_;
  ReadProc read_;
};
