/*
 * Fills the fields of a ready-made picture with localised texts, and passes a click on its button
 * to the function that the caller supplied, along with the website's address.
 */
#include "app/shell/AboutDialogue.h"

#include "Private/Classes/System/Lang/DynamicLocale.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"

namespace voltara {

AboutDialogue::AboutDialogue(std::function<void(const QString&)> openWebPage) : Picture("AboutDialogue")
{
    Picture& websiteBtn = part("websiteBtn");
    TextField& title = field("titleTF");
    TextField& buttonLabel = websiteBtn.field("btnTextField");

    title.setText(DynamicLocale::loadString("IDS:SYSTEM:APP:TITLE"));
    field("subTitleTF").setText(DynamicLocale::loadString("IDS:SYSTEM:ABOUT:VERSION"));
    field("bodyTF").setText(DynamicLocale::loadString("IDS:SYSTEM:ABOUT:BODY"));
    buttonLabel.setText(DynamicLocale::loadString("IDS:SYSTEM:ABOUT:LINK_BUTTON"));
    // Other languages keep the font sizes that the picture came with.
    if (DynamicLocale::isGerman()) {
        title.setFontSize(26);
        buttonLabel.setFontSize(16);
    }
    // The function moves into the listener, so openWebPage must not be used below this line.
    websiteBtn.listen(MouseEvent::CLICK, [open = std::move(openWebPage)] { open(VOLTARA_WEBSITE); });
}

} // namespace voltara
