/*
 * Keeps the static listener list sorted by rank, walking a pointer to the link itself so that head
 * and middle entries change alike.
 */
#include "frame/ZEKContextListener.h"

ZEKContextListener::ZEKContextListener(Rank rank) : rank_(rank) {
  ZEKContextListener** link = &first_;
  while (*link != nullptr && (*link)->rank_ <= rank_)
    link = &(*link)->next_;
  next_ = *link;
  *link = this;
}

ZEKContextListener::~ZEKContextListener() {
  for (ZEKContextListener** link = &first_; *link != nullptr; link = &(*link)->next_) {
    if (*link == this) {
      *link = next_;
      return;
    }
  }
}
