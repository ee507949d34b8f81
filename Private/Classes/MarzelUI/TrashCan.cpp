/*
 * Drives the can's lid by playing labelled frames, choosing the next animation from the label now
 * shown.
 */
#include "Private/Classes/MarzelUI/TrashCan.h"

#include <algorithm>

namespace voltara {

TrashCan::TrashCan(Clock& clock) : Picture("TrashIcon"), clock_(clock)
{
    setPosition(19, 29);
}

bool TrashCan::isUnder(const Sprite& item, const QRectF& spared) const
{
    // The spared area is cut out first, which can leave several rectangles; lying in one is
    // enough.
    const QRegion reach = QRegion(stageBounds().toAlignedRect()) - QRegion(spared.toAlignedRect());
    return std::ranges::any_of(reach, [&item](const QRect& area) { return item.liesIn(area); });
}

void TrashCan::reactTo(const Sprite& item, const QRectF& spared)
{
    const bool over = isUnder(item, spared);
    const bool openOrOpening = currentLabel() == "openLid" || currentLabel() == "lidOpen";
    // Plays only on a change, or each call during a drag would restart the animation.
    if (over != openOrOpening)
        gotoAndPlay(over ? "openLid" : "closeLid", clock_);
}

void TrashCan::eatTrash(std::function<void()> finished)
{
    gotoAndPlay("closeLid", clock_);
    // The labels lead on by themselves: `lidClosed` starts `disappear`, and `animFinished` calls
    // back.
    listen(FRAME_ENTERED, [this, finished = std::move(finished)] {
        if (currentLabel() == "lidClosed")
            gotoAndPlay("disappear", clock_);
        else if (currentLabel() == "animFinished")
            finished();
    });
}

} // namespace voltara
