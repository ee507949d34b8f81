/*
 * Turns a picture into a button with a localised label, a ring and an action. Mouse clicks and
 * direct calls both end in `press`, which checks `enabled_` itself because a direct call does not
 * pass through the picture's mouse setting.
 */
#include "Private/Classes/FileSystem/DialogueButton.h"

#include "Private/Classes/System/Lang/DynamicLocale.h"
#include "platform/Drawing.h"
#include "platform/InputEvents.h"

namespace voltara {
namespace {

constexpr double disabledAlpha = 0.4;
constexpr int germanTextSize = 14;

TextField& labelOf(const Picture& button)
{
    return button.field(button.findChild("label") ? "label" : "btnTextField");
}

SharedGraphic ringWithin(const QRectF& box)
{
    QPainterPath outline;
    // The pen is 2 wide and centred on the outline, so the ring's outer edge lies 1 pixel inside
    // the box.
    outline.addRoundedRect(box.adjusted(2, 2, -2, -2), 4.5, 4.5);
    return Drawing::stroked(outline, QPen(colourOf(0xffffff, 0.9), 2));
}

} // namespace

// Members are initialised in the order of their declaration: the ring needs `label_` for its box,
// and `click_` comes last, when the action is in place.
DialogueButton::DialogueButton(Picture& picture, const QString& textId, std::function<void()> action)
    : picture_(picture), label_(labelOf(picture)), ring_(picture.add(ringWithin({label_.position(), label_.box()}))),
      action_(std::move(action)), click_(picture.on(MouseEvent::CLICK, [this] { press(); }))
{
    if (DynamicLocale::isGerman())
        label_.setFontSize(germanTextSize);
    picture_.setCacheAsBitmap(true); // So that it fades as one, and not layer by layer.
    picture_.setMouseChildren(false);
    setText(textId);
    setMarked(false);
}

void DialogueButton::setText(const QString& textId)
{
    label_.setText(DynamicLocale::loadString(textId));
}

void DialogueButton::setEnabled(bool enabled)
{
    enabled_ = enabled;
    picture_.setMouseEnabled(enabled);
    picture_.setAlpha(enabled ? 1 : disabledAlpha);
}

void DialogueButton::press() const
{
    if (enabled_)
        action_();
}

} // namespace voltara
