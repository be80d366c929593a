// Plays the C client's preferences sessions alone: zek_demo_prefs <dialog manager> <client>.
#include "ClientSessionMain.h"
#include "PrefsSession.h"

int main(int argc, char** argv) {
  return ClientSessionMain(argc, argv, &RunPrefsSessions);
}
