// Plays the C client's "Choose a fruit" dialog alone: zek_demo_fruit <dialog manager> <client>.
#include "ClientSessionMain.h"
#include "FruitSession.h"

int main(int argc, char** argv) {
  return ClientSessionMain(argc, argv, &RunFruitSessions);
}
