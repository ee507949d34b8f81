#pragma once

#include "app/board/BoardView.h"

#include <map>

namespace voltara {

/// The arrow in the middle of each wire that carries a current, during one run.
class FlowArrows {
public:
    explicit FlowArrows(BoardView& view) : view_(view) {}
    ~FlowArrows() { clearCurrentArrows(); }

    /// Makes the arrows follow from the currents and the flow display. One that stays as it is costs no painting.
    void updateFlowArrows();

private:
    void clearCurrentArrows();
    void showArrow(const Wire& wire);

    BoardView& view_;
    FlowDisplay display_ = FlowDisplay::None;
    std::map<const Wire*, Picture*> arrows_;
};

} // namespace voltara
