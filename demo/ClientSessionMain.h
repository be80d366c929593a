// The main of a program that plays C clients' sessions alone:
//   <program> <dialog manager module> <client module>...
#pragma once

#include <cstddef>
#include <cstdio>
#include <exception>
#include <utility>

namespace client_session_detail {

template <typename... Clients, std::size_t... I>
bool Run(char** argv, bool (*session)(const char*, Clients...), std::index_sequence<I...>) {
  return session(argv[1], argv[2 + I]...);
}

}  // namespace client_session_detail

// Runs the session on the modules, one client module per path the session takes after the
// dialog manager's; 0 when it succeeded, 1 when not, 2 for bad usage.
template <typename... Clients>
int ClientSessionMain(int argc, char** argv, bool (*session)(const char*, Clients...)) {
  constexpr int kClients = static_cast<int>(sizeof...(Clients));
  if (argc < 2 + kClients) {
    std::fprintf(stderr, "usage: %s <plug-in module> and %d client modules\n", argv[0], kClients);
    return 2;
  }
  try {
    return client_session_detail::Run(argv, session, std::index_sequence_for<Clients...>{}) ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
