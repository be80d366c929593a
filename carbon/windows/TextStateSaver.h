#pragma once

#include <cstdint>

#include <mac/QuickDraw.h>

#include "carbon/windows/PortSaver.h"
#include "frame/NoCopy.h"

// Saves the current port's text font, face and size; they go back into that port at the end.
class TextStateSaver : public Tessel::NoCopy {
 public:
  TextStateSaver() {
    GetPort(&port_);
    font_ = GetPortTextFont(port_);
    face_ = GetPortTextFace(port_);
    size_ = GetPortTextSize(port_);
  }
  ~TextStateSaver() {
    RestoreInPort(port_, [this] {
      TextFont(font_);
      TextFace(face_);
      TextSize(size_);
    });
  }

 private:
  GrafPtr port_ = nullptr;
  int16_t font_ = 0;
  Style face_ = 0;
  int16_t size_ = 0;
};
