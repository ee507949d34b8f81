#pragma once

#include "app/board/model/Component.h"
#include "platform/Picture.h"

namespace voltara {

/// The card beside a component that shows it, its symbol and what it does.
class ComponentInfoPopup : public Picture {
public:
    /// It opens above and to the left of the component, unless it would leave the board there.
    ComponentInfoPopup(const Component& component, double circuitBoardTop);

private:
    void fill(const ComponentType& type);
};

} // namespace voltara
