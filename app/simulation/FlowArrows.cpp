/*
 * Keeps one arrow picture per wire with enough current, matching them to the board each time
 * updateFlowArrows is called. The map finds a wire's arrow again, while the pictures themselves
 * hang in the view's currentArrowHolder, so the two must be emptied together.
 */
#include "app/simulation/FlowArrows.h"

#include "app/board/Conversions.h"

#include <cmath>

namespace voltara {
namespace {

constexpr double minimumCurrentToShowArrows = 5e-7;

/// Unturned, both pictures show a current that flows to the left: the electron's points against it.
double rotationFor(QPointF flow)
{
    return flow.x() < 0 ? 0 : flow.x() > 0 ? 180 : flow.y() < 0 ? 90 : -90;
}

} // namespace

void FlowArrows::updateFlowArrows()
{
    const FlowDisplay wanted = view_.workspace().currentFlowDisplay;
    // Electron and conventional flow use different pictures, so arrows of the old kind cannot be
    // kept.
    if (std::exchange(display_, wanted) != wanted)
        clearCurrentArrows();
    if (display_ == FlowDisplay::None)
        return;
    for (const auto& wire : view_.board().wires()) {
        if (std::abs(wire->current) > minimumCurrentToShowArrows)
            showArrow(*wire);
        else if (const auto gone = arrows_.extract(wire.get()))
            gone.mapped()->removeFromParent();
    }
}

void FlowArrows::clearCurrentArrows()
{
    arrows_.clear();
    view_.currentArrowHolder.removeChildren();
}

void FlowArrows::showArrow(const Wire& wire)
{
    Picture*& arrow = arrows_[&wire];
    if (!arrow)
        arrow = &view_.currentArrowHolder.add<Picture>(display_ == FlowDisplay::Electron ? "ElectronFlowArrow"
                                                                                         : "ConventionalFlowArrow");
    const QPointF from = toQt(wire.point1().position);
    const QPointF to = toQt(wire.point2().position);
    arrow->setPosition((from + to) / 2);
    // A positive current runs from point1 to point2. With these at (0, 0) and (40, 0), the flow is
    // (40, 0), so the arrow sits at (20, 0), turned by 180.
    arrow->setRotation(rotationFor(wire.current > 0 ? to - from : from - to));
    // Turning the sign back keeps it level on a vertical wire.
    if (Picture* minus = arrow->findPart("negativeSymbol"))
        minus->setRotation(-arrow->rotation());
}

} // namespace voltara
