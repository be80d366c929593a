// An offscreen port of the plug-in's own, white, for drawers the plug-in makes.
#pragma once

#include <gtest/gtest.h>
#include <mac/MacErrors.h>
#include <mac/QDOffscreen.h>

struct World {
  explicit World(short width, short height) {
    const Rect bounds{0, 0, height, width};
    EXPECT_EQ(NewGWorld(&port, 32, &bounds, nullptr, nullptr, 0), noErr);
    CGrafPtr saved = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&saved, &device);
    SetGWorld(port, nullptr);
    EraseRect(&bounds);
    SetGWorld(saved, device);
  }
  ~World() { DisposeGWorld(port); }
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  GWorldPtr port = nullptr;
};
