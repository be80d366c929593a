// Plays the popups client's "Popups" dialog alone:
//   zek_demo_popups <dialog manager> <popups client>.
#include "ClientSessionMain.h"
#include "PopupsSession.h"

int main(int argc, char** argv) {
  return ClientSessionMain(argc, argv, &RunPopupsSessions);
}
