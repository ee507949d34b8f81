/*
 * Keeps the second state in the tile's selected flag and derives icon and label from it.
 */
#include "Private/Classes/MarzelUI/ToggleTile.h"

namespace voltara {

void ToggleTile::setState(ToggleState state)
{
    const bool second = state == ToggleState::Two;
    storeSelected(second);
    addNewIcon(second ? icon2_ : iconClass());
    if (!textID2_.isEmpty())
        showText(second ? textID2_ : textID());
    restack();
}

void ToggleTile::activate()
{
    // Listeners of `CLICK` still see the old state, those of `TOGGLE` the new one.
    send(TileEvent::CLICK);
    setState(selected() ? ToggleState::One : ToggleState::Two);
    send(TileEvent::TOGGLE);
}

} // namespace voltara
