#pragma once

#include "app/board/ItemView.h"
#include "app/board/model/Component.h"
#include "platform/Picture.h"

#include <QLineF>

namespace voltara {

/// The picture of a multimeter: a body, two probes and their sagging leads. A press on it lands on a probe, on
/// `bodyBtn` while constructing, or in run mode on a control of the body (`dial`, a setting's button, `fuse`).
class MultimeterView : public Picture, public ItemView {
public:
    MultimeterView(Multimeter& meter, const Workspace& workspace);

    Multimeter& meter() const { return meter_; }
    /// While it is dragged, the body is a child of the stage and not of this picture.
    Picture& body() const { return *body_; }
    /// The point of the probe that this sprite is; null if it is none.
    AnchorPoint* pointOf(const Sprite* probe) const;

    void refresh() override;
    /// Digits stand at the right, unless they say that the value is over range.
    void showDisplay(const QString& value, const QString& unit, bool overRange = false);

private:
    struct Probe {
        Picture& handle;
        Picture& lead;
        const Picture& terminal;
        QRgb colour;
        double bow; ///< How far the lead leans outwards, for each pixel that it hangs below the probe.
        QLineF drawn{};
    };

    void redrawMultimeterProbeLead(Probe& probe);

    Multimeter& meter_;
    const Workspace& workspace_;
    std::shared_ptr<Picture> body_;
    std::array<Probe, 2> probes_;
};

} // namespace voltara
