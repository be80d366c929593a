// Plays the C client's "Find" sessions alone: zek_demo_find <dialog manager> <client>.
#include "ClientSessionMain.h"
#include "FindSession.h"

int main(int argc, char** argv) {
  return ClientSessionMain(argc, argv, &RunFindSessions);
}
