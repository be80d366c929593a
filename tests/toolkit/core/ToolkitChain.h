// An item -> pane -> window chain of test dispatchers whose entries log their names when they
// run, for the dispatch tests.
#pragma once

#include <string>
#include <vector>

#include "tests/toolkit/core/ToolkitDoubles.h"

struct ToolkitChain {
  enum Level { kItem, kPane, kWindow };

  ToolkitChain() {
    item.next = &pane;
    pane.next = &window;
  }

  TestDispatcher& At(Level level) {
    TestDispatcher* const levels[] = {&item, &pane, &window};
    return *levels[level];
  }

  // An entry named after its level, type and number that logs its name and then passes the
  // event on or not. Answers the token.
  uint32_t Add(Level level, char type, RYX::EventKind kind = RYX::Kind::Action) {
    static const char* const kNames[] = {"item", "pane", "window"};
    const std::string name = std::string(kNames[level]) + " " + type + std::to_string(++added);
    const bool passOn = type == 'P';
    auto run = [this, name, passOn](RYX::Event& event) {
      log.push_back(name);
      event.SetHandled(passOn);
    };
    if (type == 'L') return At(level).AddListener(kind, FunctionListener(run));
    return At(level).AddHandler(kind, FunctionHandler(run));
  }

  bool Dispatch(RYX::EventKind kind = RYX::Kind::Action) {
    RYX::Event event(kind, &item);
    return item.Dispatch(event);
  }

  TestItem item;
  TestDispatcher pane;
  TestDispatcher window;
  int added = 0;
  std::vector<std::string> log;
};
