/*
 * Lets the user pick a stored name and hands it to a callback. The list's selection is the source
 * of truth: `showChoice` copies it to the name field and the main button, and must run after each
 * change to it. Dragging the list scrolls it frame by frame until the mouse is released.
 */
#include "Private/Classes/FileSystem/ListDialogues.h"

#include "platform/Stage.h"

namespace voltara {
namespace {

constexpr int rowHeight = 48;

} // namespace

ListDialogue::ListDialogue(std::string_view className, std::string_view buttonName, const QString& textId,
                           Choose choose, Action cancel)
    : FileDialogue(className, textId), list_(addList()), nameField_(addNameField({.editable = false})),
      mainButton_(addButton(buttonName, textId, [this, choose] { choose(QString(nameField_.text())); }))
{
    addCancelButton(std::move(cancel));
    indicator_.setUiComponent(list_);
    indicator_.setAdditionalOffsets({.topOffset = 2, .bottomOffset = 2});
    list_.listen(ListControl::CHANGE, [this] { showChoice(); });
    list_.listen(MouseEvent::DOWN, [this] { startDrag(); });
}

void ListDialogue::setNames(const QStringList& names)
{
    list_.setLabels(names);
    showChoice();
}

void ListDialogue::keyPressed(const KeyEvent& key)
{
    if (key.key == Qt::Key_Up || key.key == Qt::Key_Down)
        list_.moveSelection(key.key == Qt::Key_Down ? 1 : -1);
    else
        FileDialogue::keyPressed(key);
}

void ListDialogue::clearChoice()
{
    list_.clearSelection();
    showChoice();
}

ListControl& ListDialogue::addList()
{
    TextFormat format = nameFormat();
    format.bold = true;
    Picture& place = part("directoryList");
    return place.add<ListControl>(place.localBounds().size().toSize(), rowHeight, format);
}

void ListDialogue::showChoice()
{
    const auto choice = list_.selectedLabel();
    nameField_.setText(choice.value_or(QString()));
    // The button works only with a selection, so `choose` is not called without one.
    mainButton_.setEnabled(choice.has_value());
    clearMark();
}

void ListDialogue::startDrag()
{
    const auto mouseY = [&shownOn = *stage()] { return int(shownOn.mousePosition().y()); };
    // `grabbed` stays fixed, which keeps the same spot of the list under the mouse. With a scroll
    // position of 100 and the mouse at 300 it is 400. Moving up to 250 scrolls to 150.
    const auto follow = [this, mouseY, grabbed = list_.verticalScrollPosition() + mouseY()] {
        list_.setVerticalScrollPosition(grabbed - mouseY());
        indicator_.updatePosition();
    };
    const auto finish = [this, follow] {
        follow(); // The last stretch may have come after the last frame.
        indicator_.componentUp();
        drag_.reset();
    };
    indicator_.updatePosition();
    indicator_.componentDown();
    // Listens for the release on the stage, so that letting go outside the list ends the drag too.
    // A new `Drag` replaces the subscriptions of an earlier one.
    drag_ = Drag{stage()->clock().onFrame(follow), stage()->on(MouseEvent::UP, finish)};
}

LoadDialogue::LoadDialogue(Choose load, Action cancel)
    : ListDialogue("LoadDialogue", "loadBtn", "IDS:SYSTEM:FILE_MENU:OPEN", std::move(load), std::move(cancel))
{
}

DeleteDialogue::DeleteDialogue(Choose remove, Action cancel)
    : ListDialogue(
          "DeleteDialogue", "deleteBtn", "IDS:SYSTEM:FILE_DIALOGUE:DELETE",
          [this, remove](const QString& name) {
              // The choice is cleared whether or not the deletion succeeded, which disables the
              // button until the user selects again.
              remove(name);
              clearChoice();
          },
          std::move(cancel))
{
}

} // namespace voltara
