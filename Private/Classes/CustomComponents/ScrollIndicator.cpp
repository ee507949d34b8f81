/*
 * Draws a track and a thumb into a scrollable component and moves the thumb in proportion to how
 * far that component has scrolled. Attaching ends in `reset`, which places both sprites and works
 * out `travel_`, the distance the thumb can cover. `updatePosition` then only scales `travel_`, so
 * a change of height or offsets needs another `reset` first.
 */
#include "Private/Classes/CustomComponents/ScrollIndicator.h"

#include "platform/Drawing.h"

#include <cmath>

namespace voltara {
namespace {

constexpr int thumbWidth = 8;
constexpr int thumbRightOffset = 3;
constexpr int trackWidth = 12;
constexpr int trackMargin = 1;

} // namespace

void ScrollIndicator::setUiComponent(Scrollable& component)
{
    component_ = &component;
    const double trackHeight = std::round(component.height() - 2 * trackMargin);
    track_->setGraphic(Drawing::rectangle({0, 0, trackWidth, trackHeight}, colourOf(0xffffff, 0.5)));
    drawThumb();
    for (const auto& shape : {track_, thumb_})
        component.addChild(shape).setInteractive(false);
    reset();
}

void ScrollIndicator::setAdditionalOffsets(ScrollThumbOffsets offsets)
{
    if (!component_)
        return;
    // These add to the present measures, so a second call shifts the thumb further.
    topOffset_ += offsets.topOffset;
    bottomOffset_ += offsets.bottomOffset;
    thumbHeight_ += offsets.heightIncrease;
    drawThumb();
    reset();
}

void ScrollIndicator::reset()
{
    if (!component_)
        return;
    const double right = std::round(component_->width());
    track_->setPosition(right - trackWidth - trackMargin, trackMargin);
    thumb_->setPosition(right - thumbWidth - thumbRightOffset, topOffset_);
    // With offsets of 2, a thumb of 40 and a height of 561 this is 517, and the thumb's lowest
    // place ends 2 pixels above the bottom.
    travel_ = int(std::round(component_->height())) - thumbHeight_ - bottomOffset_ - topOffset_;
    show(false);
}

void ScrollIndicator::updatePosition()
{
    if (!component_)
        return;
    const int range = component_->maxVerticalScrollPosition();
    // Content that fits has a range of 0, and the thumb then stays at the top.
    const double fraction = range > 0 ? double(component_->verticalScrollPosition()) / range : 0;
    thumb_->setY(topOffset_ + travel_ * fraction);
}

void ScrollIndicator::kill()
{
    track_->removeFromParent();
    thumb_->removeFromParent();
    component_ = nullptr;
}

void ScrollIndicator::drawThumb()
{
    QPainterPath outline;
    outline.addRoundedRect(0, 0, thumbWidth, thumbHeight_, thumbWidth / 2.0, thumbWidth / 2.0);
    thumb_->setGraphic(Drawing::filled(outline, colourOf(0x666666, 0.5)));
}

void ScrollIndicator::show(bool shown)
{
    track_->setVisible(shown);
    thumb_->setVisible(shown);
}

} // namespace voltara
