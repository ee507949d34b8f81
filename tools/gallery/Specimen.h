#pragma once

#include "app/board/BoardView.h"

namespace voltara {

/// One component on a board of its own, as the application shows it.
class Specimen : public Sprite {
public:
    Specimen(const ComponentType& type, Workspace workspace, int rotation = 0);
    ~Specimen() override { removeChildren(); } // The view must go before the board.

    Component& component() const { return component_; }
    Picture& picture() const { return static_cast<Picture&>(view_.spriteOf(component_)); }
    /// A part of the picture, by names with dots between them.
    Picture& part(const QString& path) const;

    void refresh() { view_.refresh(); }
    /// Tints the exclusion zones red and the press area blue.
    void showZones();
    /// What there is to see, with a margin.
    QRectF area() const;

private:
    Board board_;
    Workspace workspace_;
    BoardView& view_;
    Component& component_;
};

} // namespace voltara
