// The baseline for launch time and memory: one cleared frame, and no game.

#include "Host/Window.h"

#include <GLES2/gl2.h>

int main()
{
    host::Window window(1280, 720, true);
    glClear(GL_COLOR_BUFFER_BIT);
    window.present();
}
