#include "Private/Classes/MarzelUI/TrashCan.h"

#include <algorithm>

namespace voltara {

TrashCan::TrashCan(Clock& clock) : Picture("TrashIcon"), clock_(clock)
{
    setPosition(19, 29);
}

bool TrashCan::isUnder(std::span<const Sprite* const> areas) const
{
    return std::ranges::any_of(areas, [this](const Sprite* area) { return hitTestObject(*area); });
}

void TrashCan::reactTo(std::span<const Sprite* const> areas)
{
    const bool over = isUnder(areas);
    const bool openOrOpening = currentLabel() == "openLid" || currentLabel() == "lidOpen";
    if (over != openOrOpening)
        gotoAndPlay(over ? "openLid" : "closeLid", clock_);
}

void TrashCan::eatTrash(std::function<void()> finished)
{
    gotoAndPlay("closeLid", clock_);
    listen(FRAME_ENTERED, [this, finished = std::move(finished)] {
        if (currentLabel() == "lidClosed")
            gotoAndPlay("disappear", clock_);
        else if (currentLabel() == "animFinished")
            finished();
    });
}

} // namespace voltara
