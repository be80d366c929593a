// The context tests' fixture: the dialog manager in-process, and the text helpers they share.
#pragma once

#include <string>

#include "InProcessHostFixture.h"
#include "frame/ZEKString.h"

class ZEKContextFixture : public InProcessHostFixture {
 protected:
  static std::string Narrow(const ZEKString& text) { return text.NarrowData(); }
  static std::u16string Wide(const ZEKString& text) { return text.UnicodeData(); }
};
