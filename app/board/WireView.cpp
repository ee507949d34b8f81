/*
 * Draws a wire relative to its first end, so that moving it needs a new position but no new
 * drawing. `refresh` reads the ends and the workspace anew and sets the graphics and filters from
 * them; it must run after a change to either. Drawings of straight wires that span whole hole
 * spacings come from a cache shared by all the views.
 */
#include "app/board/WireView.h"

#include "app/board/Conversions.h"
#include "platform/Drawing.h"

#include <map>

namespace voltara {
namespace {

constexpr double componentViewLineThickness = 6;
constexpr double schematicViewLineThickness = 5;
// Reaches 20 to each side of the stroke, and with its flat caps not past the ends.
constexpr double hitAreaLineThickness = 40;
constexpr double shadowLineThickness = 3;
constexpr double shadowCurveOffset = 16;
constexpr double shadowOffset = 4;
constexpr double shadowShapeBlur = 6;

const Filters& wireFilters()
{
    // Built on first use and then shared by all wires.
    static const Filters filters{InnerBevel{5, 45, colourOf(0xFFFFFF, 0.5), colourOf(0x000000, 0.3), {2, 2}},
                                 Glow{Qt::black, {8, 8}, 0.6}};
    return filters;
}

const Filters& wireShadowFilters()
{
    static const Filters filters{Blur{{shadowShapeBlur, shadowShapeBlur}, Quality::Medium}};
    return filters;
}

SharedGraphic line(QPointF to, const QColor& colour, double thickness, Qt::PenCapStyle caps)
{
    QPainterPath path;
    // An empty path starts at the origin, which is the wire's first end.
    path.lineTo(to);
    return Drawing::stroked(path, QPen(colour, thickness, Qt::SolidLine, caps));
}

SharedGraphic shadow(QPointF to)
{
    // The shadow bows down from a horizontal wire and to the right of any other. For an offset of
    // (80, 0) it runs from (0, 4) to (80, 4) with its control point at (40, 16), so its middle
    // hangs at y 10.
    const QPointF aside = to.y() == 0 ? QPointF(0, 1) : QPointF(1, 0);
    QPainterPath path(aside * shadowOffset);
    path.quadTo(to / 2 + aside * shadowCurveOffset, to + aside * shadowOffset);
    return Drawing::stroked(path, QPen(colourOf(0x000000, 0.8), shadowLineThickness, Qt::SolidLine, Qt::RoundCap));
}

struct WireDrawings {
    explicit WireDrawings(QPointF to)
        : componentLine(line(to, Qt::white, componentViewLineThickness, Qt::SquareCap)),
          schematicLine(line(to, Qt::black, schematicViewLineThickness, Qt::SquareCap)),
          hitBand(line(to, Qt::transparent, hitAreaLineThickness, Qt::FlatCap)), droop(shadow(to))
    {
    }

    SharedGraphic componentLine, schematicLine, hitBand, droop;
};

/// Wires between holes come in few lengths, and those of one length share their drawings and so their filtered pixels.
WireDrawings drawingsFor(QPoint to)
{
    static std::map<std::pair<int, int>, WireDrawings> shared;
    // An end that follows the mouse passes through many slanting offsets. These get drawings of
    // their own, or the map, which is never emptied, would grow with each. An offset of (80, 40)
    // fails because neither part is 0.
    const bool fitsHoles = (to.x() == 0 || to.y() == 0) && to.manhattanLength() % holeSpacing == 0;
    // The key keeps the sign, so (80, 0) and (-80, 0) are separate entries.
    return fitsHoles ? shared.try_emplace({to.x(), to.y()}, to).first->second : WireDrawings(to);
}

} // namespace

WireView::WireView(Wire& wire, const Workspace& workspace)
    : wire_(wire), workspace_(workspace), lineShape_(add()), shadowShape_(add())
{
    setMouseChildren(false);
    shadowShape_.setFilters(wireShadowFilters());
}

void WireView::refresh()
{
    static const Filters flat;
    const WireDrawings drawings = drawingsFor(toQt(wire_.point2().position - wire_.point1().position).toPoint());
    // The first end stands for the whole wire, as both are pushed and pulled together. A lifted
    // wire therefore loses its bevel and shadow at the next refresh.
    const bool bevelled = wire_.point1().onBoard && !workspace_.isSchematic();
    setPosition(toQt(wire_.point1().position));
    setGraphic(drawings.hitBand);
    lineShape_.setGraphic(workspace_.isSchematic() ? drawings.schematicLine : drawings.componentLine);
    lineShape_.setFilters(bevelled ? wireFilters() : flat);
    shadowShape_.setGraphic(bevelled ? drawings.droop : nullptr);
}

} // namespace voltara
