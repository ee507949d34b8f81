#pragma once

#include "app/board/ItemView.h"
#include "app/board/model/BoardItem.h"
#include "platform/Picture.h"

namespace voltara {

/// The screw at a wire's end or under a terminal; in schematic view a corner, or the dot of a junction.
class PointView : public Picture, public ItemView {
public:
    PointView(AnchorPoint& point, const Workspace& workspace);

    AnchorPoint& point() const { return point_; }
    void refresh() override;

private:
    AnchorPoint& point_;
    const Workspace& workspace_;
};

} // namespace voltara
