#pragma once

#include "app/board/BoardView.h"
#include "app/simulation/solver/Solver.h"

namespace voltara {

/// An illustration: a piece of a real board with a circuit on it, a little smaller than life.
/// Points on it are in the board's coordinates, as those in a circuit text are.
class BoardFigure : public Sprite {
public:
    /// Fills the room with the board around `centre`, in construct mode. Throws if the circuit text is faulty.
    BoardFigure(const QRectF& room, std::string_view circuit, QPointF centre);
    ~BoardFigure() override;

    const BoardView& view() const { return view_; }

    /// Goes to operate mode, closes the switches and shows what the solver finds.
    void operate(State batteries = State::Connected);

    void addPicture(std::string_view className, QPointF at);
    void addPointer(QPointF tip) { addPicture("ManualPointer", tip); }
    /// With the pointer that drags it out.
    void addEraserRegion(const QRectF& region);

private:
    void hideHolesCutBy(const QRectF& edge);

    Board board_;
    Workspace workspace_;
    BoardView& view_;
};

} // namespace voltara
