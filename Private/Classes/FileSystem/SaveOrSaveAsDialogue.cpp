/*
 * Fills in the texts of the unsaved changes question and ties its four buttons to the given
 * actions. It decides nothing itself: each button calls its action. For German the layout is
 * adjusted after the texts and buttons are in place.
 */
#include "Private/Classes/FileSystem/SaveOrSaveAsDialogue.h"

#include "Private/Classes/System/Lang/DynamicLocale.h"

namespace voltara {
namespace {

void setHeight(TextField& field, double height)
{
    // Changes the height alone and keeps the width that the field has.
    field.setBox({field.box().width(), height});
}

} // namespace

SaveOrSaveAsDialogue::SaveOrSaveAsDialogue(const Actions& actions)
    : FileDialogue("SaveOrSaveAsDialogue", "IDS:SYSTEM:FILE_DIALOGUE:UNSAVED_CHANGES:TITLE")
{
    setText("userMessageTextField", "IDS:SYSTEM:FILE_DIALOGUE:UNSAVED_CHANGES");
    addButton("saveBtn", "IDS:SYSTEM:FILE_MENU:SAVE", actions.save);
    addButton("saveAsBtn", "IDS:SYSTEM:FILE_MENU:SAVEAS", actions.saveAs);
    addButton("discardBtn", "IDS:SYSTEM:FILE_DIALOGUE:BUTTON:DISCARD", actions.discard);
    addCancelButton(actions.cancel);
    if (DynamicLocale::isGerman())
        makeRoomForGerman();
}

void SaveOrSaveAsDialogue::keyPressed(const KeyEvent& key)
{
    // Left and Right move the mark by one button. Other keys get the base class's handling.
    if (key.key == Qt::Key_Left || key.key == Qt::Key_Right)
        moveMark(key.key == Qt::Key_Right ? 1 : -1);
    else
        FileDialogue::keyPressed(key);
}

/// The German title takes two lines.
void SaveOrSaveAsDialogue::makeRoomForGerman()
{
    Picture& header = part("headerShadow");
    // `setScale` takes a factor, so the target height is divided by the present one: an unscaled
    // header 116 high gets 1.25 and becomes 145 high. The fields below are then placed to suit it.
    header.setScale(1, 145 / header.height());
    setHeight(field("titleTF"), 79);
    field("subTitleTF").setY(100);
    TextField& message = field("userMessageTextField");
    message.setY(156);
    setHeight(message, 80);
}

} // namespace voltara
