/*
 * Draws a multimeter from the model and decides which of its parts take the mouse. The model, the
 * mode and the tool reach the picture through refresh(), which redraws a lead only when one of its
 * ends has moved. The body may be away on the stage during a drag, so the leads are worked out
 * from the model's offset.
 */
#include "app/board/MultimeterView.h"

#include "app/board/Conversions.h"
#include "platform/Drawing.h"

#include <algorithm>

namespace voltara {
namespace {

// How far a lead hangs below the lower of its two ends.
constexpr double multimeterMinimumLeadLength = 25;
// No alpha is needed, as QColor makes an opaque colour from a QRgb.
constexpr QRgb multimeterRedLeadColour = 0xFF0000;
constexpr QRgb multimeterBlackLeadColour = 0x000000;
constexpr double multimeterLeadThickness = 5;

/// By `MeterSetting`.
constexpr std::array<double, 3> dialRotations{0, 72, -72};

} // namespace

// `body_` must be declared before `probes_`, whose terminals are looked up in it.
MultimeterView::MultimeterView(Multimeter& meter, const Workspace& workspace)
    : Picture("multimeter"), meter_(meter), workspace_(workspace),
      body_(std::static_pointer_cast<Picture>(part("body").shared_from_this())),
      probes_{
          {{part("redProbeBtn"), part("redLead"), body_->part("redTerminal"), multimeterRedLeadColour, -0.4},
           {part("blackProbeBtn"), part("blackLead"), body_->part("blackTerminal"), multimeterBlackLeadColour, 0.4}}}
{
    setMouseEnabled(false);
    body_->setMouseEnabled(false);
    // Shut at first; refresh() opens the controls that the mode and the tool allow.
    for (const auto& child : body_->children())
        child->setInteractive(false);
    for (const Probe& probe : probes_) {
        // A press anywhere on a probe then names the handle itself, which pointOf() compares by
        // address.
        probe.handle.setMouseChildren(false);
        probe.lead.setInteractive(false);
    }
}

AnchorPoint* MultimeterView::pointOf(const Sprite* probe) const
{
    return probe == &probes_[0].handle ? &meter_.point1() : probe == &probes_[1].handle ? &meter_.point2() : nullptr;
}

void MultimeterView::refresh()
{
    const bool running = workspace_.mode == Mode::Run;
    setPosition(toQt(meter_.position()));
    setVisible(!workspace_.isSchematic());
    // On the stage the offset is derived from the body's position. Setting the position from the
    // offset there would shift the body by the meter's own position.
    if (body_->parent() == this)
        body_->setPosition(toQt(meter_.bodyOffset));
    body_->part("constructOutline").setVisible(!running);
    body_->part("dial").setRotation(dialRotations[std::size_t(meter_.setting())]);
    body_->part("fuse").setVisible(meter_.hasBlown);
    body_->part("bodyBtn").setMouseEnabled(workspace_.isEditingWith(Tool::Move));
    for (const std::string_view control : {"dial", "ohmmeterButton", "voltmeterButton", "ammeterButton", "fuse"})
        body_->part(control).setMouseEnabled(running);
    if (!running)
        showDisplay({}, {});

    for (const AnchorPoint& point : meter_.points()) {
        Probe& probe = probes_[point.index - 1];
        probe.handle.setPosition(toQt(meter_.probeOffset(point)));
        probe.handle.setMouseEnabled(workspace_.tool == Tool::Move);
        redrawMultimeterProbeLead(probe);
    }
}

void MultimeterView::showDisplay(const QString& value, const QString& unit, bool overRange)
{
    TextField& digits = body_->field("valueTextField");
    digits.setText(value);
    digits.setAlign((overRange ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    body_->field("unitTextField").setText(unit);
}

void MultimeterView::redrawMultimeterProbeLead(Probe& probe)
{
    // Both ends are in the lead's own coordinates.
    const QPointF start = toQt(meter_.bodyOffset) + probe.terminal.position() - probe.lead.position();
    const QPointF end = probe.handle.position() + probe.handle.part("probeEnd").position() - probe.lead.position();
    if (std::exchange(probe.drawn, {start, end}) == QLineF(start, end))
        return;
    // For a red lead from (0, 0) to (100, 40), the bottom is 65 and the second control point is at
    // x = 90. The two curves meet at (45, 65) without a kink, since both control points lie at
    // that same height.
    const double bottom = std::max(start.y(), end.y()) + multimeterMinimumLeadLength;
    const double control = end.x() + probe.bow * (bottom - end.y());
    QPainterPath path(start);
    path.quadTo(start.x(), bottom, (start.x() + control) / 2, bottom);
    path.quadTo({control, bottom}, end);
    probe.lead.setGraphic(Drawing::stroked(
        path, QPen(QColor(probe.colour), multimeterLeadThickness, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin)));
}

} // namespace voltara
