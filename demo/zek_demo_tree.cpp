// Plays the tree client's "Tree" dialog alone:
//   zek_demo_tree <dialog manager> <preferences client> <tree client>.
#include "ClientSessionMain.h"
#include "TreeSession.h"

int main(int argc, char** argv) {
  return ClientSessionMain(argc, argv, &RunTreeSessions);
}
