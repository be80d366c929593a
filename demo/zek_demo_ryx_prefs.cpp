// Plays the toolkit preferences sessions alone:
//   zek_demo_ryx_prefs <dialog manager> <preferences client> <reader client>.
#include "ClientSessionMain.h"
#include "RYXPrefsSession.h"

int main(int argc, char** argv) {
  return ClientSessionMain(argc, argv, &RunRYXPrefsSessions);
}
