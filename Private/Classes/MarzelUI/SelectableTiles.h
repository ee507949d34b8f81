#pragma once

#include "Private/Classes/MarzelUI/Tile.h"

namespace voltara {

/// A tile that shows a mark while it is selected.
class SelectableTile : public Tile {
public:
    /// Sends `SELECTED`, whether or not anything changed.
    void setSelected(bool selected);
    void select() { showSelected(true); }
    void deselect() { showSelected(false); }

protected:
    void showSelected(bool selected);
    Sprite* mark() const { return mark_; }

private:
    virtual Sprite& addMark() = 0;

    Sprite* mark_ = nullptr;
};

/// One choice of a radio group, with a dot that is marked while it is the chosen one.
class RadioTile : public SelectableTile {
public:
    RadioTile();

    /// Moves the plate and its dot down by so many pixels.
    void setRadioDotYOffset(int offset);

private:
    void activate() override;
    Sprite& addMark() override;

    Sprite& plate_;
};

/// A tile with a tick that a click sets and clears.
class CheckboxTile : public SelectableTile {
private:
    void activate() override;
    Sprite& addMark() override;
};

} // namespace voltara
