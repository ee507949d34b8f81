#pragma once

#include "manual/Page.h"

namespace voltara {

/// What the application is for.
class OverviewContent : public Page {
public:
    OverviewContent();
};

/// The three tools and the two modes.
class ToolsContent : public Page {
public:
    ToolsContent();
};

/// How to measure current, voltage and resistance, and how to replace the meter's fuse.
class MultimeterContent : public Page {
public:
    MultimeterContent();
};

} // namespace voltara
