/*
 * Masks one content to a fixed viewport and moves it by its negative y while the mouse drags. A
 * press subscribes to the stage's move and release events, each move goes through `scrollTo`,
 * which clamps the position and updates the indicator, and the release drops both subscriptions.
 */
#include "Private/Classes/CustomComponents/VerticalScrollBox.h"

#include "platform/Drawing.h"
#include "platform/Stage.h"

#include <algorithm>

namespace voltara {

VerticalScrollBox::VerticalScrollBox()
{
    const QRectF viewport({}, viewportSize);
    setGraphic(Drawing::rectangle(viewport, Qt::transparent));
    setMask(viewport);
    scrollIndicator_.setUiComponent(*this);
    listen(MouseEvent::DOWN, [this](const MouseEvent& press) { startDrag(press); });
}

void VerticalScrollBox::setSource(std::shared_ptr<Sprite> content)
{
    // A drag begun on the old content must not go on moving the new one.
    drag_.reset();
    if (content_)
        content_->removeFromParent();
    content_ = std::move(content);
    content_->setCacheAsBitmap(true);
    content_->setInteractive(false);
    content_->setY(0);
    scrollIndicator_.reset();
    updateSourceHeight();
    addChild(content_);
}

void VerticalScrollBox::updateSourceHeight()
{
    range_ = content_ ? std::max(int(content_->height()) - viewportSize.height(), 0) : 0;
}

void VerticalScrollBox::startDrag(const MouseEvent& press)
{
    // `grabbed` is the point of the content under the mouse: scrolled by 100 and pressed at 300 it
    // is 400, so a move to 250 scrolls to 150.
    const auto follow = [this, grabbed = verticalScrollPosition() + mouseY(press)](MouseEvent& move) {
        move.stopImmediatePropagation();
        scrollTo(grabbed - mouseY(move));
    };
    const auto finish = [this](MouseEvent& release) {
        release.stopImmediatePropagation();
        scrollIndicator_.componentUp();
        drag_.reset();
    };
    scrollIndicator_.componentDown();
    drag_ = Drag{stage()->on(MouseEvent::MOVE, follow), stage()->on(MouseEvent::UP, finish)};
}

void VerticalScrollBox::scrollTo(int position)
{
    if (content_)
        content_->setY(-std::clamp(position, 0, range_));
    scrollIndicator_.updatePosition();
}

} // namespace voltara
