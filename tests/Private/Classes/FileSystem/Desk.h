/*
 * Runs a FileSystem on a given storage and plays the user in front of it. Desk is itself the host
 * that the store asks for dialogues, and it passes those calls on to a real FileSystemUI. Keys and
 * clicks then go to the dialogue through Scene, and the types of the events that the store sends
 * pile up in outcomes. A test has to call start or startWith first, since before that there is no
 * store. The helpers clickButton and enter end with a wait, so that work which the store has put
 * off is done when they return.
 */
#pragma once

#include "Private/Classes/FileSystem/Amf3.h"
#include "Private/Classes/FileSystem/FileDialogue.h"
#include "Private/Classes/FileSystem/FileSystem.h"
#include "Private/Classes/FileSystem/FileSystemUI.h"
#include "platform/Drawing.h"
#include "tests/Private/Classes/FileSystem/MemoryStorage.h"
#include "tests/support/Scene.h"

namespace voltara {

/// The store with its real dialogues, under a bare root, and what a person does with them.
class Desk : public Scene, FileDialogueHost {
public:
    using Outcomes = std::vector<std::string_view>;

    static inline const QString listFile = "applicationStorageDirectoryList";

    explicit Desk(const QString& language = "en-GB") { loadLanguage(language); }

    /// Starts the application, or starts it again. It refuses the circuit "nonsense".
    void start(Storage& storage)
    {
        // On a second call this destroys the running store, and its listeners with it, so they are
        // added again below. The disk, the UI and outcomes carry over.
        store.emplace(storage, clock, [](const QString& circuit) { return circuit != "nonsense"; });
        store->setUi(*this);
        using E = FileSystemEvent;
        for (const auto type :
             {E::NEW_FILE, E::LOADED, E::SAVED, E::IO_LOAD_ERROR, E::IO_SAVE_ERROR, E::UNABLE_TO_DELETE})
            store->listen(type, [this](const Event& event) { outcomes.push_back(event.type()); });
        wait();
    }

    /// Starts with these documents, each of which holds its name after "old ".
    void startWith(const QStringList& names)
    {
        for (const QString& name : names)
            disk.files[name] = document("old " + name);
        disk.files[listFile] = list(names);
        start(disk);
    }

    static QByteArray document(const QString& circuit) { return amf3::encode({{"circuit", circuit}}); }
    static QByteArray list(const QStringList& names) { return amf3::encode({{"directoryList", names}}); }

    FileDialogue* dialogue() const { return all<FileDialogue>().empty() ? nullptr : all<FileDialogue>().front(); }
    QString nameField() const { return all<InputField>().at(0)->text(); }
    bool isClear() const { return ui.children().empty(); }

    // A dialogue must be open, or there is nothing to dereference.
    void clickButton(std::string_view name)
    {
        click(dialogue()->part(name));
        wait();
    }

    void enter()
    {
        pressKey(Qt::Key_Return);
        wait();
    }

    /// Clicks on the row, if it is in view.
    void choose(const QString& name)
    {
        for (const TextField* label : allIn<TextField>(dialogue()->part("directoryList")))
            if (label->text() == name)
                return click(*label);
    }

    // With a name that is taken, nothing is written yet; confirmOverwrite has to follow.
    void saveAs(const QString& name)
    {
        store->saveFileAs();
        type(name);
        enter();
    }

    void confirmOverwrite()
    {
        wait(1000);
        enter();
    }

    void open(const QString& name)
    {
        store->openFile(false);
        choose(name);
        enter();
    }

    void remove(const QString& name)
    {
        store->openDeleteBrowser();
        choose(name);
        enter();
    }

    /// What the Open dialogue would list; nothing if the store is locked.
    std::optional<QStringList> offered()
    {
        // openLoadDialogue fills this in only if the store opens the dialogue. Escape then closes
        // that one, while a dialogue that another flow has open is left alone.
        listed_.reset();
        store->openFile(false);
        if (listed_)
            pressKey(Qt::Key_Escape);
        return listed_;
    }

    Sprite& root = stage.add();
    FileSystemUI& ui = root.add<FileSystemUI>(clock);
    // Declared before the store and so destroyed after it: a store that goes may still write a
    // pending save here.
    MemoryStorage disk;
    std::optional<FileSystem> store;
    Outcomes outcomes;

private:
    // Puts the half-transparent sheet in place before the dialogue opens. Calls that change a
    // dialogue already open, such as setOverwriteMode, go straight to the UI.
    FileSystemUI& overSheet()
    {
        ui.setBg(std::make_shared<Sprite>(Drawing::rectangle(QRectF({}, Stage::size), colourOf(0, 0.5))));
        return ui;
    }

    FileSystemUI& withoutSheet()
    {
        ui.killBG();
        return ui;
    }

    void openSaveOrSaveAsDialogue(const QString& name) override { overSheet().openSaveOrSaveAsDialogue(name); }
    void openSaveAsDialogue() override { overSheet().openSaveAsDialogue(); }
    void openLoadDialogue(const QStringList& names) override { overSheet().openLoadDialogue(listed_.emplace(names)); }
    void openDeleteDialogue(const QStringList& names) override { overSheet().openDeleteDialogue(names); }
    void closeSaveAsDialogue() override { withoutSheet().closeSaveAsDialogue(); }
    void closeLoadDialogue() override { withoutSheet().closeLoadDialogue(); }
    void updateDirectoryList(const QStringList& names) override { ui.updateDirectoryList(names); }
    void setOverwriteMode(bool overwrite) override { ui.setOverwriteMode(overwrite); }
    EventDispatcher& dialogueEvents() override { return root; }

    std::optional<QStringList> listed_;
};

} // namespace voltara
