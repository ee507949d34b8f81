/*
 * Starts the program with an Application on its stage, run by the stage's clock.
 */
#include "app/Application.h"
#include "platform/Program.h"
#include "platform/Stage.h"

int main(int argc, char** argv)
{
    using namespace voltara;
    return runProgram(argc, argv, [](Stage& stage) { stage.add<Application>(stage.clock()); });
}
