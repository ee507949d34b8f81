#pragma once

#include "Private/Classes/FileSystem/DocumentData.h"
#include "platform/Storage.h"

namespace voltara {

/// The stored documents and the list that names them. The list is read afresh for every operation, so that two
/// windows do not drop each other's entries. Whatever fails, a listed file stays whole and listed.
class DocumentFolder {
public:
    explicit DocumentFolder(Storage& storage) : storage_(storage) {}

    /// Tidies up after saves that were cut short and after hands in the folder, once at start.
    void repair()
    {
        repairList();
        storage_.removeLeftovers();
    }
    QStringList directoryList() { return currentList().value_or(QStringList()); }
    /// Whether the name is listed or has a file; nothing if it is no name, or the folder cannot be read.
    std::optional<bool> isTaken(const QString& name);

    std::optional<DocumentData> load(const QString& name);
    [[nodiscard]] bool save(const QString& name, const DocumentData& data);
    /// Whether the document is gone, file and name.
    [[nodiscard]] bool remove(const QString& name);

private:
    /// Where a name leads.
    struct Place {
        QStringList list;
        QString entry; ///< As the list spells the name, or will.
        QString file;  ///< As the folder spells it, or will.
        bool taken;
    };

    /// Writes the list anew, from the readable documents, if it is missing or damaged; and without the names whose
    /// files are missing, as a save that was cut short leaves them.
    void repairList();
    std::optional<QStringList> currentList();
    std::optional<QStringList> storedList();
    std::optional<QStringList> rebuiltList();
    std::optional<QStringList> withoutMissingFiles(QStringList names);
    bool writeList(const QStringList& names);
    std::optional<Place> placeOf(const QString& name);
    std::optional<DocumentData> read(const QString& file);

    Storage& storage_;
};

} // namespace voltara
