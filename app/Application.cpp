#include "app/Application.h"

#include "app/shell/Workbench.h"

namespace voltara {

Application::Application(Clock& clock) : audio_(clock)
{
    add<Workbench>(audio_, storage_, Desktop::current());
}

Application::~Application()
{
    // Children would outlive the members, and the workbench uses them to the last.
    removeChildren();
}

} // namespace voltara
