// Plays the pictures client's "Pictures" dialog alone:
//   zek_demo_pictures <dialog manager> <pictures client>.
#include "ClientSessionMain.h"
#include "PicturesSession.h"

int main(int argc, char** argv) {
  return ClientSessionMain(argc, argv, &RunPicturesSessions);
}
