// Plays the C toolkit client's window alone: zek_demo_suites <dialog manager> <client>.
#include "ClientSessionMain.h"
#include "ToolkitSuitesSession.h"

int main(int argc, char** argv) {
  return ClientSessionMain(argc, argv, &RunToolkitSuitesSession);
}
