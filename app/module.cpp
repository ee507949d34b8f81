/*
 * Creates an Application on the given clock and hands it over as a raw pointer.
 */
#include "app/Application.h"
#include "platform/Loader.h"

voltara::Sprite* createModuleContent(voltara::Clock& clock)
{
    return new voltara::Application(clock);
}
