#pragma once

#include "Private/Classes/MarzelUI/Events/OverlayEvents.h"
#include "platform/Sprite.h"

namespace voltara {

/// A message on a panel. It ignores the mouse, so that a click anywhere lands on the sheet beneath it.
class Alertbox : public Sprite {
public:
    Alertbox() { setInteractive(false); }

    void setTextID(const QString& textID);

    /// Reports a click on the sheet as an `AlertboxEvent`, until `kill`.
    void setBg(Sprite& sheet);
    void kill() { sheetClick_.reset(); }

private:
    Subscription sheetClick_;
};

} // namespace voltara
