#pragma once

#include "Private/Classes/CustomComponents/ScrollIndicator.h"
#include "Private/Classes/FileSystem/FileDialogue.h"
#include "platform/controls/ListControl.h"

namespace voltara {

/// A dialogue in which the user chooses one of the stored documents, from a list that scrolls by dragging.
class ListDialogue : public FileDialogue {
public:
    using Choose = std::function<void(const QString& name)>;

    ~ListDialogue() override { indicator_.kill(); }

    void setNames(const QStringList& names);
    void keyPressed(const KeyEvent& key) override;

protected:
    /// The one text serves as the title and on the main button.
    ListDialogue(std::string_view className, std::string_view buttonName, const QString& textId, Choose choose,
                 Action cancel);

    void clearChoice();

private:
    struct Drag {
        Subscription frame, release;
    };

    ListControl& addList();
    void showChoice();
    void startDrag();

    ListControl& list_;
    InputField& nameField_;
    DialogueButton& mainButton_;
    ScrollIndicator indicator_;
    std::optional<Drag> drag_;
};

class LoadDialogue : public ListDialogue {
public:
    LoadDialogue(Choose load, Action cancel);
};

/// Stays open for further deletions, each of which needs a fresh choice.
class DeleteDialogue : public ListDialogue {
public:
    DeleteDialogue(Choose remove, Action cancel);
};

} // namespace voltara
