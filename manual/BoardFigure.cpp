/*
 * Shows a circuit text as a masked cutout of a board. The constructor builds the circuit on the
 * figure's own board and then fits the view into the room; operate can follow, to solve the
 * circuit and show the result. Pictures and eraser regions go into the view and not the figure, so
 * they are scaled and shifted with the board.
 */
#include "manual/BoardFigure.h"

#include "app/board/Eraser.h"
#include "app/board/model/CircuitText.h"
#include "app/simulation/MeterDisplay.h"
#include "app/simulation/Reactions.h"
#include "platform/Drawing.h"

#include <stdexcept>

namespace voltara {
namespace {

/// Holes are a whole 28 pixels apart, and the smallest print on a component can still be read.
constexpr double figureScale = 0.7;
constexpr double cornerRadius = 6;

/// The board's own picture is as large as the stage, and has no edge where a figure ends.
SharedGraphic plate(const QRectF& rect)
{
    QPainterPath shape;
    shape.addRoundedRect(rect, cornerRadius, cornerRadius);
    return Drawing::filled(shape, QColor(boardGreen));
}

} // namespace

BoardFigure::BoardFigure(const QRectF& room, std::string_view circuit, QPointF centre)
    : view_(add<BoardView>(board_, workspace_))
{
    if (!buildCircuit(board_, circuit))
        throw std::invalid_argument(*findFaultInCircuitData(circuit));

    const QRectF edge({}, room.size());
    setPosition(room.topLeft());
    setGraphic(plate(edge));
    setMask(edge);
    view_.circuitBoard.setVisible(false);
    view_.setScale(figureScale, figureScale);
    // Brings the board's point `centre` to the middle of the room. In a room of 600 by 200, (544,
    // 176) scales to (380.8, 123.2), so the view goes to (-80.8, -23.2).
    view_.setPosition(edge.center() - centre * figureScale);
    view_.refresh();
    // Needs the final scale and position, as it maps the figure's edge back to board coordinates.
    // A hole that is only partly inside is hidden.
    hideHolesCutBy(view_.transform().inverted().mapRect(edge));
}

// Members are destroyed before the base class, so children left in place would outlive the board.
BoardFigure::~BoardFigure()
{
    removeChildren(); // The view uses the board.
}

void BoardFigure::hideHolesCutBy(const QRectF& edge)
{
    for (const auto& hole : view_.holeHolder.children())
        hole->setVisible(edge.contains(hole->bounds()));
}

void BoardFigure::operate(State batteries)
{
    workspace_.mode = Mode::Run;
    for (const auto& component : board_.components()) {
        if (component->isBattery())
            component->setState(batteries);
        else if (component->family() == Family::SPSTSwitch)
            component->setState(State::Closed);
    }

    Solver solver(board_);
    // Lamps and meters take their look from the solved circuit, so they are updated after this.
    solver.solve();
    for (const auto& component : board_.components())
        if (component->family() == Family::Lamp)
            Reactions::updateLampIllumination(view_.viewOf(*component));
    for (const auto& meter : board_.multimeters()) {
        const MeterReading reading = solver.read(*meter);
        meter->hasBlown = reading.fuseShouldBlow;
        showReading(view_.viewOf(*meter), reading);
    }
    view_.refresh();
}

void BoardFigure::addPicture(std::string_view className, QPointF at)
{
    view_.add<Picture>(className).setPosition(at);
}

void BoardFigure::addEraserRegion(const QRectF& region)
{
    view_.add(Eraser::drawingOf(region, workspace_));
    addPointer(region.bottomRight());
}

} // namespace voltara
