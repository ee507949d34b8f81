#pragma once

#include "app/board/ItemView.h"
#include "app/board/model/BoardItem.h"

namespace voltara {

/// The picture of a wire, with its origin at the first end: a stroke, and outside schematic view a bevel and a
/// drooping shadow while it lies on the board. A band on both sides of the stroke takes the mouse.
class WireView : public Sprite, public ItemView {
public:
    WireView(Wire& wire, const Workspace& workspace);

    Wire& wire() const { return wire_; }
    const Sprite& lineShape() const { return lineShape_; }
    void refresh() override;

private:
    Wire& wire_;
    const Workspace& workspace_;
    Sprite& lineShape_;
    Sprite& shadowShape_;
};

} // namespace voltara
