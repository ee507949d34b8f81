/*
 * Decides which texts can name a document and when two names mean the same one.
 */
#include "Private/Classes/FileSystem/DocumentName.h"

#include "platform/Storage.h"

#include <algorithm>

namespace voltara {
namespace {

bool isRefused(QChar character)
{
    return character.category() == QChar::Other_Control || refusedInNames.contains(character);
}

bool fitsFileSystem(const QString& name)
{
    // The first test spares a hostile list's huge names the conversion.
    return name.size() <= FolderStorage::maxNameBytes && name.isValidUtf16() &&
           name.toUtf8().size() <= FolderStorage::maxNameBytes;
}

} // namespace

bool isDocumentName(const QString& name)
{
    // The list's own file name is refused in any letter case, as a document under it would collide
    // with the list.
    return !name.isEmpty() && fitsFileSystem(name) && std::ranges::none_of(name, isRefused) &&
           !isSameName(name, directoryListFilename.toString());
}

bool isSameName(const QString& one, const QString& other)
{
    // `toLower` ignores the user's locale, so the result does not vary with it.
    return one.toLower() == other.toLower();
}

} // namespace voltara
