/*
 * Builds a message panel of fixed size and turns clicks on a separate sheet into `AlertboxEvent`s.
 */
#include "Private/Classes/MarzelUI/Alertbox.h"

#include "Private/Classes/MarzelUI/TileBackground.h"
#include "Private/Classes/System/Lang/DynamicLocale.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"

namespace voltara {
namespace {

constexpr QSizeF boxSize{3 * MarzelUtils::tileWidthAndHeight, 2 * MarzelUtils::tileWidthAndHeight};

const TextFormat messageFormat{.size = 24,
                               .bold = true,
                               .colour = Qt::white,
                               .align = Qt::AlignCenter,
                               .lineHeight = 24,
                               .margins = {20, 20, 20, 20},
                               .wordWrap = true};

} // namespace

void Alertbox::setTextID(const QString& textID)
{
    // Starts afresh, so a new message replaces the old one. The background is added first to lie
    // beneath the text, and an empty ID leaves the panel blank.
    removeChildren();
    add<TileBackground>(TileBackground::Properties{boxSize});
    if (!textID.isEmpty())
        add<TextField>(messageFormat, DynamicLocale::loadString(textID)).setBox(boxSize);
}

void Alertbox::setBg(Sprite& sheet)
{
    // Assigning drops the subscription to an earlier sheet, so only the latest one reports. As a
    // member, the subscription also ends with the box, which the handler needs because it captures
    // `this`.
    sheetClick_ = sheet.on(MouseEvent::CLICK, [this] { dispatch(AlertboxEvent()); });
}

} // namespace voltara
