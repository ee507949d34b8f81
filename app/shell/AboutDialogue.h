#pragma once

#include "platform/Picture.h"

namespace voltara {

/// The application's name and version, with a button that opens the maker's website.
class AboutDialogue : public Picture {
public:
    explicit AboutDialogue(std::function<void(const QString&)> openWebPage);
};

} // namespace voltara
