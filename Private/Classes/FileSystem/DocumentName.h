#pragma once

#include <QString>

namespace voltara {

inline constexpr QStringView directoryListFilename = u"applicationStorageDirectoryList";
inline constexpr QStringView refusedInNames = u"/?<>\\:*|\u201d.^";

/// Whether a name, typed or listed, stands for a document's file in the folder and for nothing else.
bool isDocumentName(const QString& name);

/// Names that differ only in letter case are one document.
bool isSameName(const QString& one, const QString& other);

} // namespace voltara
