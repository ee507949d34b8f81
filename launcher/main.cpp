/*
 * Runs the program with a splash screen on its stage, driven by the stage's own clock.
 */
#include "launcher/SplashScreen.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "platform/Stage.h"

int main(int argc, char** argv)
{
    using namespace voltara;
    return runProgram(argc, argv,
                      [](Stage& stage) { stage.add<SplashScreen>(stage.clock(), Desktop::current().applicationUrl); });
}
