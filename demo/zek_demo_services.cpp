// Plays the C client's "Services" run alone: zek_demo_services <dialog manager> <client>.
#include "ClientSessionMain.h"
#include "ServicesSession.h"

int main(int argc, char** argv) {
  return ClientSessionMain(argc, argv, &RunServicesSession);
}
