/*
 * Keeps initializers in a doubly linked list threaded through the objects themselves. Construction
 * inserts an object by priority and destruction unlinks it, so the chain allocates nothing and
 * owns nothing. The start-up and reload walks follow previous_ from the tail; the shutdown and
 * unload walks follow next_ from the head.
 */
#include "frame/Initializer.h"

namespace Tessel {
namespace {

// Constant-initialised, so initializers of any source file may join it during static
// construction.
constinit InitializerChain gGlobalChain;

}  // namespace

InitializerChain& InitializerChain::Global() {
  return gGlobalChain;
}

void InitializerChain::Insert(Initializer& node) {
  Initializer* at = head_;
  // Stops at the first node whose priority is not lower, so a newcomer goes ahead of its equals: a
  // new 5 joining 3, 5, 9 lands between 3 and the older 5.
  while (at != nullptr && at->priority_ < node.priority_)
    at = at->next_;
  // Every node has a lower priority, or there is none: the newcomer becomes the tail, and in an
  // empty chain the head as well.
  if (at == nullptr) {
    node.previous_ = tail_;
    if (tail_ != nullptr) tail_->next_ = &node;
    tail_ = &node;
    if (head_ == nullptr) head_ = &node;
    return;
  }
  node.next_ = at;
  node.previous_ = at->previous_;
  if (at->previous_ != nullptr) at->previous_->next_ = &node;
  at->previous_ = &node;
  if (head_ == at) head_ = &node;
}

void InitializerChain::Unlink(Initializer& node) {
  if (tail_ == &node) tail_ = node.previous_;
  if (head_ == &node) head_ = node.next_;
  if (node.previous_ != nullptr) node.previous_->next_ = node.next_;
  if (node.next_ != nullptr) node.next_->previous_ = node.previous_;
  // Cleared last, because the four steps above read these links.
  node.previous_ = node.next_ = nullptr;
}

// Each walker reads the next link only after the call returns; an exception stops the walk.
void InitializerChain::RunStartup() {
  for (Initializer* node = tail_; node != nullptr; node = node->previous_)
    node->Startup();
}

void InitializerChain::RunShutdown() {
  for (Initializer* node = head_; node != nullptr; node = node->next_)
    node->Shutdown();
}

void InitializerChain::RunUnload() {
  for (Initializer* node = head_; node != nullptr; node = node->next_)
    node->Unload();
}

void InitializerChain::RunReload() {
  for (Initializer* node = tail_; node != nullptr; node = node->previous_)
    node->Reload();
}

Initializer::Initializer(int16_t priority, InitializerChain& chain)
    : chain_(chain), priority_(priority) {
  // Insert reads priority_, which is set before this body runs. It calls no virtual method, as the
  // derived object is not built yet.
  chain_.Insert(*this);
}

Initializer::~Initializer() {
  chain_.Unlink(*this);
}

}  // namespace Tessel
