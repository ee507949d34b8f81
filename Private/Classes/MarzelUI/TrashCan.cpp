#include "Private/Classes/MarzelUI/TrashCan.h"

namespace voltara {

TrashCan::TrashCan(Clock& clock) : Picture("TrashIcon"), clock_(clock)
{
    setPosition(19, 29);
}

void TrashCan::reactTo(const Sprite& item)
{
    const bool over = hitTestObject(item);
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
