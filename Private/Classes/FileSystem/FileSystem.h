#pragma once

#include "Private/Classes/FileSystem/DocumentFolder.h"
#include "Private/Classes/FileSystem/Events/FileSystemEvent.h"
#include "Private/Classes/FileSystem/FileDialogueHost.h"
#include "platform/Clock.h"

namespace voltara {

/// The document store: it keeps the current document, runs the flows that save, open, start and delete documents,
/// and reports each outcome with a `FileSystemEvent`.
class FileSystem : public EventDispatcher {
public:
    /// `accepts` says whether the application can build a circuit text. The storage must outlive the store.
    FileSystem(Storage& storage, Clock& clock, std::function<bool(const QString& circuit)> accepts);
    /// Finishes a save that is under way, without a word to anybody.
    ~FileSystem() override;

    /// Comes before the first flow.
    void setUi(FileDialogueHost& ui);

    // Each starts a flow, unless one is under way. `dirty` says that the board has unsaved changes.
    void saveFile();
    void saveFileAs();
    void openFile(bool dirty);
    void newFile(bool dirty);
    void openDeleteBrowser();

    /// Empty for a document that has no name.
    const QString& filename() const { return filename_; }
    DocumentData& data() { return data_; }

private:
    /// What waits behind the question about unsaved changes.
    enum class Pending { Nothing, Open, New };

    struct Save {
        DocumentData data;
        Subscription turn;
    };

    bool lock();
    void proceed(Pending action, bool dirty);
    void startNewDocument();
    void saveRequested(const QString& name, bool overwrite);
    void startSave();
    void finishSave();
    void loadRequested(const QString& name);
    void finishLoad(const QString& name);
    void deleteRequested(const QString& name);
    void cancel();
    void report(FileSystemEvent outcome);

    DocumentFolder folder_;
    Clock& clock_;
    std::function<bool(const QString&)> accepts_;
    FileDialogueHost* ui_ = nullptr;
    std::vector<Subscription> answers_;

    QString filename_;
    DocumentData data_;
    bool locked_ = false;
    Pending pending_ = Pending::Nothing;
    std::optional<Save> save_;
    Subscription load_;
    Subscription repair_;
};

} // namespace voltara
