/*
 * Runs an initializer chain over recording nodes and compares the order of their calls with the
 * expected one. Each node gets the chain and a shared log on construction, and a run over the
 * chain makes the nodes append their entries to that log. Take() hands the log over and leaves it
 * empty, so a comparison sees just the calls made since the previous one. The cases cover order,
 * an exception in mid-walk, the destruction of nodes and signed priorities.
 */
#include "frame/Initializer.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Records each operation as "<name>.<op>" and can be told to throw in one of them.
class RecordingInitializer : public Tessel::Initializer {
 public:
  RecordingInitializer(std::string name, int16_t priority, Tessel::InitializerChain& chain,
                       std::vector<std::string>& log)
      : Initializer(priority, chain), name_(std::move(name)), log_(log) {}

  void Startup() override { Record("startup"); }
  void Shutdown() override { Record("shutdown"); }
  void Unload() override { Record("unload"); }
  void Reload() override { Record("reload"); }

  std::string throwIn;

 private:
  void Record(const std::string& op) {
    log_.push_back(name_ + "." + op);
    // The entry is logged before the throw, so a failing node still shows up as the last one in
    // the log.
    if (op == throwIn) throw std::runtime_error(op);
  }
  std::string name_;
  std::vector<std::string>& log_;
};

class InitializerChainTest : public ::testing::Test {
 protected:
  RecordingInitializer& Add(const std::string& name, int16_t priority) {
    // Nodes live on the heap, so the reference Add() returns stays good when the vector grows.
    nodes_.push_back(std::make_unique<RecordingInitializer>(name, priority, chain_, log_));
    return *nodes_.back();
  }
  std::vector<std::string> Take() { return std::exchange(log_, {}); }

  // Members are destroyed in reverse order, so nodes_ must stay last: the nodes hold references to
  // the log and belong to the chain, and both have to outlive them.
  Tessel::InitializerChain chain_;
  std::vector<std::string> log_;
  std::vector<std::unique_ptr<RecordingInitializer>> nodes_;
};

TEST_F(InitializerChainTest, StartsInDescendingPriorityAndShutsDownInReverse) {
  // a50 and c50 share a priority; the expected lists show that equal priorities start in the order
  // they were added and shut down in the opposite one.
  Add("a50", 50);
  Add("b100", 100);
  Add("c50", 50);
  Add("d-100", -100);
  Add("e0", 0);

  chain_.RunStartup();
  EXPECT_EQ(Take(), (std::vector<std::string>{"b100.startup", "a50.startup", "c50.startup",
                                              "e0.startup", "d-100.startup"}));
  chain_.RunShutdown();
  EXPECT_EQ(Take(), (std::vector<std::string>{"d-100.shutdown", "e0.shutdown", "c50.shutdown",
                                              "a50.shutdown", "b100.shutdown"}));
  chain_.RunUnload();
  EXPECT_EQ(Take().front(), "d-100.unload");
  chain_.RunReload();
  EXPECT_EQ(Take(), (std::vector<std::string>{"b100.reload", "a50.reload", "c50.reload",
                                              "e0.reload", "d-100.reload"}));
}

TEST_F(InitializerChainTest, ExceptionStopsTheWalk) {
  Add("high", 100);
  Add("middle", 50).throwIn = "startup";
  Add("low", 0);
  EXPECT_THROW(chain_.RunStartup(), std::runtime_error);
  EXPECT_EQ(Take(), (std::vector<std::string>{"high.startup", "middle.startup"}));
}

TEST_F(InitializerChainTest, DestroyingNodesKeepsTheChainLinked) {
  Add("only", 5);
  nodes_.clear();
  EXPECT_EQ(chain_.Head(), nullptr);
  EXPECT_EQ(chain_.Tail(), nullptr);

  Add("first", 1);
  Add("second", 2);
  Add("third", 3);
  nodes_.erase(nodes_.begin() + 1);  // the middle one
  nodes_.erase(nodes_.begin());      // the head
  chain_.RunStartup();
  EXPECT_EQ(Take(), std::vector<std::string>{"third.startup"});
  EXPECT_EQ(chain_.Head(), chain_.Tail());
}

TEST_F(InitializerChainTest, PriorityComparisonIsSigned) {
  Add("minus", -100);
  Add("zero", 0);
  Add("max", INT16_MAX);
  // Compared as unsigned 16-bit numbers, -100 would be 65436 and INT16_MIN 32768, and both would
  // start ahead of INT16_MAX.
  Add("min", INT16_MIN);
  chain_.RunStartup();
  EXPECT_EQ(Take(), (std::vector<std::string>{"max.startup", "zero.startup", "minus.startup",
                                              "min.startup"}));
}

}  // namespace
