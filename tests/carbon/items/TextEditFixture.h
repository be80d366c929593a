// Platform text edits in a shown, active platform dialog of a started dialog manager, on either
// text engine.
#pragma once

#include <cstdint>
#include <string>

#include <mac/MacTextEditor.h>
#include <mac/TextEdit.h>
#include <sim/sim.h>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/items/MacTextEdit.h"
#include "tests/carbon/dialogs/DialogFixture.h"

// The engine a case runs on: MLTE is asked for by the creation option.
enum class Engine { kTextEdit, kMLTE };

inline std::string EngineName(Engine engine) {
  return engine == Engine::kMLTE ? "MLTE" : "TextEdit";
}

class TextEditFixture : public DialogFixture {
 protected:
  static constexpr ZEKRect kEditBounds{10, 10, 32, 110};

  // Starts with the context options and opens the dialog the edits go into.
  RecordingMacDialog& Open(uint32_t options = 0) {
    StartWith(DialogContext::kPlatformFloatingOption | options);
    SendStarted();
    dialog_ = New(kDocumentStyle);
    dialog_->Show(true);
    dialog_->Activate(true);
    dialog_->notifiers.clear();
    return *dialog_;
  }

  MacTextEdit* Add(int32_t id, Engine engine, const char* type = MacTextEdit::kTypeName,
                   const ZEKRect& bounds = kEditBounds, uint32_t options = 0) {
    if (engine == Engine::kMLTE) options |= MacTextEdit::kMLTEOption;
    return dynamic_cast<MacTextEdit*>(dialog_->CreateItem(id, type, bounds, {}, 0, options));
  }

  RecordingMacDialog& dialog() { return *dialog_; }
  static const TERec& Record(const MacTextEdit& edit) { return **edit.GetTEHandle(); }
  static std::string RecordText(const MacTextEdit& edit) {
    const TERec& record = Record(edit);
    return std::string(*record.hText, static_cast<std::size_t>(record.teLength));
  }
  // The engine frame's left edge: the record's destination or the object's frame.
  static int32_t FrameLeft(const MacTextEdit& edit) {
    if (edit.UsesMLTE()) return sim::TextObject(edit.GetTXNObject()).frame.left;
    return Record(edit).destRect.left;
  }
  static std::string Narrow(const ZEKString& text) {
    if (text.IsNarrow()) return text.NarrowData();
    std::string out;
    for (const char16_t* unit = text.UnicodeData(); *unit != 0; ++unit) {
      out += static_cast<char>(*unit);
    }
    return out;
  }

 private:
  RecordingMacDialog* dialog_ = nullptr;
};
