/*
 * Builds the card from a component's type, then places it by the component's position. The text,
 * picture and symbol are chosen once, in the constructor, so a card does not follow later changes
 * of the component or the language. The side it opens to also picks the background's frame.
 */
#include "app/board/ComponentInfoPopup.h"

#include "Private/Classes/System/Lang/DynamicLocale.h"
#include "app/board/ComponentView.h"
#include "app/board/Conversions.h"

namespace voltara {
namespace {

constexpr QPointF imagePosition(5, 15);
constexpr QPointF symbolPosition(140, 15);
constexpr QPointF offsetBefore(-265, -245);
constexpr double offsetAfter = 15;
constexpr double leftmost = 10;

/// Two symbols are tall, and their texts make way for them.
constexpr double narrowTextWidth = 123;
constexpr int narrowTextSize = 11;

/// The first line of an info text names the part.
QString getPopupText(const ComponentType& type)
{
    const QString text = DynamicLocale::loadString("IDS:COMPONENT_INFO:" + toQt(type.textSuffix)).toHtmlEscaped();
    // The text is escaped before the tags are added, so markup characters within it show as plain
    // characters.
    return "<b>" + text.section('\n', 0, 0) + "</b><br>" + text.section('\n', 1);
}

} // namespace

ComponentInfoPopup::ComponentInfoPopup(const Component& component, double circuitBoardTop)
    : Picture("ComponentInfoPopup")
{
    fill(component.type());
    setMouseChildren(false);

    const QPointF anchor = toQt(component.position());
    // For an anchor at (200, 300) this gives (-65, 55). As -65 is less than 10, the card moves to
    // x = 215; it stays at y = 55 unless the board's top is lower than that.
    const QPointF before = anchor + offsetBefore;
    const bool toTheRight = before.x() < leftmost;
    const bool below = before.y() < circuitBoardTop;
    setPosition(toTheRight ? anchor.x() + offsetAfter : before.x(), below ? anchor.y() + offsetAfter : before.y());
    // The frame is named after the card's corner nearest the component: a card below and to the
    // right takes "topLeft".
    part("background").gotoAndStop(std::string(below ? "top" : "bottom") + (toTheRight ? "Left" : "Right"));
}

void ComponentInfoPopup::fill(const ComponentType& type)
{
    TextField& text = field("componentDataTextField");
    text.setHtml(getPopupText(type));
    if (type.family == Family::Relay || type.family == Family::DPDTSwitch) {
        text.setBox({narrowTextWidth, text.box().height()});
        text.setFontSize(narrowTextSize);
        part("textPanel").gotoAndStop("narrow");
    }

    add<Picture>(std::string(type.pictureName()) + "PopupImage").setPosition(imagePosition);
    auto& symbol = add<Picture>(type.popupSymbol);
    symbol.setPosition(symbolPosition);
    chooseLangSymbol(symbol.part("symbol"));
}

} // namespace voltara
