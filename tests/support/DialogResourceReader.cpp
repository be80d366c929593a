/*
 * Turns stored bytes into a dialog and answers the host's messages for the plug-in that does so.
 * Startup acquires three suites, registers the format and attaches the store; later resource
 * messages are recorded in messages_ and then go to the test's read_ or to Build. Build finds and
 * decodes the bytes and passes the result to Read or Reread. Both the choice between those two and
 * the place for the init result come from the last entry of messages_, so a message must be
 * recorded before it is built.
 */
#include "DialogResourceReader.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <system_error>

namespace {

constexpr char kFieldSeparator = '\t';
constexpr char kLineEnd = '\n';

// The fields of a line; the last field takes the rest of the line.
std::vector<std::string_view> Fields(std::string_view line, std::size_t count) {
  // With count 2, "a\tb\tc" gives "a" and "b\tc". A line with too few separators gives fewer
  // fields than count, which is how callers notice it. The views point into the line and live no
  // longer than its bytes.
  std::vector<std::string_view> fields;
  while (fields.size() + 1 < count) {
    const std::size_t end = line.find(kFieldSeparator);
    if (end == std::string_view::npos) break;
    fields.push_back(line.substr(0, end));
    line.remove_prefix(end + 1);
  }
  fields.push_back(line);
  return fields;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& out, int base = 10) {
  // from_chars stops quietly at the first character it cannot use, so the end is compared too:
  // "12x" reads 12 but fails. Empty text, a value out of the type's range and, in base 16, a "0x"
  // prefix fail as well.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, base);
  return error == std::errc{} && end == text.data() + text.size();
}

// Reads the item line in the order Encode writes it. The item may be partly filled when this
// returns false, so the caller must drop it then.
bool ParseItem(std::string_view line, DialogResourceItem& item) {
  const std::vector<std::string_view> fields = Fields(line, 7);
  if (fields.size() != 7) return false;
  item.type = fields[0];
  item.text = fields[6];
  return ParseNumber(fields[1], item.id) && ParseNumber(fields[2], item.bounds.top) &&
         ParseNumber(fields[3], item.bounds.left) && ParseNumber(fields[4], item.bounds.bottom) &&
         ParseNumber(fields[5], item.bounds.right);
}

}  // namespace

// Style 1, options 26, name "N" and title "T" give "1\t1a\tN\tT\n". Nothing is escaped: a tab is
// kept only in the title or an item's text, the last fields of their lines, and a line end in any
// string would split its line.
std::string DialogResourceText::Encode() const {
  std::string bytes = std::to_string(style) + kFieldSeparator;
  // Eight hex digits, the most a 32-bit value needs, and the terminating null.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%x", options);
  bytes += std::string(hex) + kFieldSeparator + name + kFieldSeparator + title + kLineEnd;
  for (const DialogResourceItem& item : items) {
    bytes += item.type + kFieldSeparator;
    // The order must match ParseItem, which reads the numbers by position.
    for (const int32_t number : {item.id, int32_t{item.bounds.top}, int32_t{item.bounds.left},
                                 int32_t{item.bounds.bottom}, int32_t{item.bounds.right}}) {
      bytes += std::to_string(number) + kFieldSeparator;
    }
    bytes += item.text + kLineEnd;
  }
  return bytes;
}

// Takes the first line as the dialog and each later one as an item. One bad line refuses the whole
// text, so a caller never gets part of a dialog. The strings are copies and do not depend on the
// bytes afterwards.
std::optional<DialogResourceText> DialogResourceText::Decode(std::string_view bytes) {
  DialogResourceText dialog;
  bool first = true;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find(kLineEnd);
    // The last line needs its line end too, so text cut off in the middle of a line is refused.
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    if (first) {
      const std::vector<std::string_view> fields = Fields(line, 4);
      if (fields.size() != 4 || !ParseNumber(fields[0], dialog.style) ||
          !ParseNumber(fields[1], dialog.options, 16)) {
        return std::nullopt;
      }
      dialog.name = fields[2];
      dialog.title = fields[3];
      first = false;
      continue;
    }
    DialogResourceItem item;
    if (!ParseItem(line, item)) return std::nullopt;
    dialog.items.push_back(std::move(item));
  }
  // Still set only when there were no bytes at all; a dialog line without items is a valid dialog.
  if (first) return std::nullopt;
  return dialog;
}

// The handler keeps a pointer to this object, so the reader must stay in place for as long as the
// host can send the plug-in messages.
DialogResourceReader::DialogResourceReader(kxhost::Host& host, kxhost::PluginConfig config)
    : plugin_(host.AddPlugin(std::move(config), [this](const char* caller, const char* selector,
                                                       KXMessageData* message) {
        return OnMessage(caller, selector, message);
      })) {}

KXErr DialogResourceReader::OnMessage(const char* caller, const char* selector,
                                      KXMessageData* message) {
  const std::string_view call(caller);
  const std::string_view what(selector);
  if (call == "KX Interface" && what == "Startup") return StartUp(*message);
  if (call == "KX Interface" && what == "Shutdown") {
    ShutDown(*message);
    return 0;
  }
  // Messages that are not for this reader are answered with 0, which is no error.
  if (call != ZEK_RESOURCE_CALLER) return 0;
  const bool reload = what == ZEK_RELOAD_RESOURCE_SELECTOR;
  if (!reload && what != ZEK_READ_RESOURCE_SELECTOR) return 0;
  auto& record = *reinterpret_cast<ZEKResourceMessage*>(message);
  Message seen;
  seen.reload = reload;
  seen.dialog = static_cast<ZEKDialogRef>(record.target);
  // The callbacks are copied by value, so a test can look at them after the message is over.
  // Without callbacks the record keeps its empty ones.
  if (record.callbacks != nullptr)
    seen.procs = *static_cast<const ZEKDialogResourceProcs*>(record.callbacks);
  seen.id = record.id;
  seen.name = record.name != nullptr ? record.name : "";
  // Recorded before the reading starts, because Build takes the reload flag from the last record
  // and Read writes its init result there.
  messages_.push_back(std::move(seen));
  // A test's read_ takes the place of Build but gets the reader, so it can still call Build
  // itself.
  return read_ ? read_(*this, record) : Build(record);
}

KXErr DialogResourceReader::StartUp(KXMessageData& message) {
  const struct {
    const char* name;
    int32_t version;
    const void** suite;
  } wanted[] = {
      {ZEK_CUSTOM_RESOURCE_SUITE, 3, reinterpret_cast<const void**>(&resources_)},
      {ZEK_DIALOG_SUITE, 9, reinterpret_cast<const void**>(&dialogs_)},
      {ZEK_ITEM_SUITE, 10, reinterpret_cast<const void**>(&items_)},
  };
  // The first suite that is refused ends the start with its error. ShutDown then gives back those
  // already held, since it releases only suites whose pointers are set.
  for (const auto& suite : wanted) {
    if (const KXErr error = message.basic->AcquireSuite(suite.name, suite.version, suite.suite)) {
      ShutDown(message);
      return error;
    }
  }
  const ZEKResourceFormatRecord format{kDescription, kVersion, kx::FourCC("TDLG"), ".tdlg", 0};
  ZEKResourceFormatRef registered = nullptr;
  if (const KXErr error = resources_->RegisterFormat(message.self, ZEK_DIALOG_RESOURCE_FORMAT,
                                                     &format, &registered)) {
    return error;
  }
  // Comes last because the store needs the suite, and the format its entries belong to is
  // registered by then.
  return store_.Attach(resources_, plugin_);
}

// Also the clean-up of a start that failed halfway. Names and versions must match those StartUp
// acquired, and clearing the pointers keeps a second call from releasing anything twice.
void DialogResourceReader::ShutDown(KXMessageData& message) {
  if (resources_ != nullptr) message.basic->ReleaseSuite(ZEK_CUSTOM_RESOURCE_SUITE, 3);
  if (dialogs_ != nullptr) message.basic->ReleaseSuite(ZEK_DIALOG_SUITE, 9);
  if (items_ != nullptr) message.basic->ReleaseSuite(ZEK_ITEM_SUITE, 10);
  resources_ = nullptr;
  store_.Detach();
  dialogs_ = nullptr;
  items_ = nullptr;
}

KXErr DialogResourceReader::Build(ZEKResourceMessage& message) {
  if (resources_ == nullptr || message.callbacks == nullptr) return kBadResource;
  ZEKResourceLocation location{};
  const KXErr found = resources_->FindResource(message.plugin, message.typeName, message.id,
                                               message.name, &location);
  // A lookup that succeeds but gives no data counts as not found. Whatever the lookup's own error,
  // the answer is kBadResource.
  if (found != 0 || location.data == nullptr) return kBadResource;
  const std::optional<DialogResourceText> dialog =
      DialogResourceText::Decode({static_cast<const char*>(location.data), location.size});
  if (!dialog) return kBadResource;
  // The message itself is not asked whether it is a reload. With no message recorded, Build does a
  // first read.
  const bool reload = !messages_.empty() && messages_.back().reload;
  return reload ? Reread(message, *dialog) : Read(message, *dialog);
}

// Relies on Build having checked the callbacks.
KXErr DialogResourceReader::Read(ZEKResourceMessage& message, const DialogResourceText& dialog) {
  const auto target = static_cast<ZEKDialogRef>(message.target);
  const auto& procs = *static_cast<const ZEKDialogResourceProcs*>(message.callbacks);
  const KXErr init = procs.initDialog(target, dialog.style, dialog.name.c_str());
  if (!messages_.empty()) messages_.back().initResult = init;
  // A refused init ends the read with init's own error, before options, window or items are
  // touched.
  if (init != 0) return init;
  procs.setOptions(target, dialog.options);
  procs.placeWindow(target);
  for (const DialogResourceItem& item : dialog.items) {
    const ZEKItemRef made =
        dialogs_->CreateItem(target, item.id, item.type.c_str(), &item.bounds, nullptr, 0, 0);
    // Items made before the refused one stay in the dialog, and the title is not set.
    if (made == nullptr) return kItemRefused;
    items_->SetText(made, item.text.c_str());
  }
  if (!dialog.title.empty()) dialogs_->SetText(target, dialog.title.c_str());
  return 0;
}

// Looks items up by id instead of making them, and skips an id the dialog does not have. Style,
// options and item bounds are not applied again.
KXErr DialogResourceReader::Reread(ZEKResourceMessage& message, const DialogResourceText& dialog) {
  const auto target = static_cast<ZEKDialogRef>(message.target);
  const auto& procs = *static_cast<const ZEKDialogResourceProcs*>(message.callbacks);
  for (const DialogResourceItem& item : dialog.items) {
    if (const ZEKItemRef made = dialogs_->GetItem(target, item.id))
      items_->SetText(made, item.text.c_str());
  }
  if (!dialog.title.empty()) dialogs_->SetText(target, dialog.title.c_str());
  procs.placeWindow(target);
  return 0;
}
