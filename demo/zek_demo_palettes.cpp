// Plays the palettes client's palettes alone:
//   zek_demo_palettes <dialog manager> <palettes client>.
#include "ClientSessionMain.h"
#include "PalettesSession.h"

int main(int argc, char** argv) {
  return ClientSessionMain(argc, argv, &RunPalettesSessions);
}
