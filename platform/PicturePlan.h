#pragma once

#include "platform/TextField.h"
#include "platform/Timeline.h"

namespace voltara {

/// A picture, or a piece of one, as it was read from its file. All pictures of a class are built from one plan.
struct PicturePlan {
    struct Field {
        TextFormat format;
        QSizeF box;
    };

    std::string name; ///< Empty for artwork.
    QPointF position;
    double rotation = 0;
    QPointF scale{1, 1};
    double alpha = 1;
    bool visible = true;

    SharedGraphic graphic;
    std::optional<Field> field;
    std::vector<PicturePlan> children;

    Timeline timeline;
    std::vector<std::string> frames; ///< The labels under which the piece shows; empty for all.
    std::optional<Tween> tween;
};

} // namespace voltara
