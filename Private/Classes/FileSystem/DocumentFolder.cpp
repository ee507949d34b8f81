#include "Private/Classes/FileSystem/DocumentFolder.h"

#include "Private/Classes/FileSystem/Amf3.h"
#include "Private/Classes/FileSystem/DocumentName.h"

#include <algorithm>

namespace voltara {
namespace {

constexpr auto circuitMember = "circuit";
constexpr auto listMember = "directoryList";

/// `Null` for a member that the object lacks; nothing if the file cannot be read or holds no object.
std::optional<amf3::Value> readMember(Storage& storage, const QString& file, const QString& member)
{
    const auto bytes = storage.read(file);
    auto object = bytes ? amf3::decode(*bytes) : std::nullopt;
    return object ? std::optional((*object)[member]) : std::nullopt;
}

QByteArray encode(const DocumentData& data)
{
    return amf3::encode(data.circuit ? amf3::Object{{circuitMember, *data.circuit}} : amf3::Object());
}

std::optional<QString> spellingIn(const QStringList& names, const QString& name)
{
    if (names.contains(name))
        return name;
    const auto found = std::ranges::find_if(names, [&](const QString& other) { return isSameName(name, other); });
    return found != names.end() ? std::optional(*found) : std::nullopt;
}

/// Of several files that match in other cases, the first in the order of character codes is the one that a list
/// rebuilt from the folder would name.
std::optional<QString> fileSpelling(QStringList files, const QString& name)
{
    files.sort();
    return spellingIn(files, name);
}

} // namespace

void DocumentFolder::repairList()
{
    // If this fails nothing is lost: a missing list is rebuilt whenever it is needed and written by the next save, and
    // a name without a file is only offered in vain.
    const auto stored = storedList();
    const auto repaired = stored ? withoutMissingFiles(*stored) : rebuiltList();
    if (repaired && repaired != stored)
        writeList(*repaired);
}

std::optional<bool> DocumentFolder::isTaken(const QString& name)
{
    const auto place = placeOf(name);
    return place ? std::optional(place->taken) : std::nullopt;
}

std::optional<DocumentData> DocumentFolder::load(const QString& name)
{
    const auto place = placeOf(name);
    return place ? read(place->file) : std::nullopt;
}

/// The list goes first, so that no interruption leaves a document that is not offered.
bool DocumentFolder::save(const QString& name, const DocumentData& data)
{
    auto place = placeOf(name);
    if (!place)
        return false;
    auto& [list, entry, file, taken] = *place;
    if (!list.contains(entry)) {
        list << entry;
        list.sort();
    }
    if (!writeList(list))
        return false;
    if (storage_.write(file, encode(data)))
        return true;
    if (!storage_.exists(file)) {
        list.removeOne(entry);
        writeList(list);
    }
    return false;
}

/// The list is written first as it stands, so that the file stays whenever the list cannot be written, and then
/// without the name. Should only that second write fail, the name is left without its file, and the next start drops
/// it.
bool DocumentFolder::remove(const QString& name)
{
    auto place = placeOf(name);
    if (!place || !writeList(place->list) || !storage_.remove(place->file))
        return false;
    place->list.removeOne(place->entry);
    return writeList(place->list);
}

std::optional<QStringList> DocumentFolder::currentList()
{
    const auto stored = storedList();
    return stored ? stored : rebuiltList();
}

std::optional<QStringList> DocumentFolder::storedList()
{
    const auto member = readMember(storage_, directoryListFilename.toString(), listMember);
    if (!member || !std::holds_alternative<QStringList>(*member))
        return std::nullopt;
    QStringList names = std::get<QStringList>(*member);
    names.removeIf(std::not_fn(isDocumentName));
    names.removeDuplicates();
    return names;
}

std::optional<QStringList> DocumentFolder::rebuiltList()
{
    auto files = storage_.list();
    if (!files)
        return std::nullopt;
    files->sort();
    QStringList names;
    for (const QString& file : *files)
        if (isDocumentName(file) && !spellingIn(names, file) && read(file))
            names << file;
    return names;
}

/// Nothing if the folder cannot be read, as then no file is known to be missing.
std::optional<QStringList> DocumentFolder::withoutMissingFiles(QStringList names)
{
    const auto files = storage_.list();
    if (!files)
        return std::nullopt;
    names.removeIf([&](const QString& name) { return !storage_.exists(name) && !spellingIn(*files, name); });
    return names;
}

bool DocumentFolder::writeList(const QStringList& names)
{
    return storage_.write(directoryListFilename.toString(), amf3::encode({{listMember, names}}));
}

/// The entry is spelt as the list spells it, or else as the folder does, or else as given. The file is spelt as the
/// folder spells the entry, in the same case if it can, so that a file renamed by hand, or copied from a disk that
/// ignores letter case, is still the document that its entry names.
std::optional<DocumentFolder::Place> DocumentFolder::placeOf(const QString& name)
{
    const auto list = isDocumentName(name) ? currentList() : std::nullopt;
    const auto files = list ? storage_.list() : std::nullopt;
    if (!files)
        return std::nullopt;
    const auto listed = spellingIn(*list, name);
    const auto file = fileSpelling(*files, listed.value_or(name));
    const QString entry = listed.value_or(file.value_or(name));
    return Place{*list, entry, file.value_or(entry), listed || file};
}

std::optional<DocumentData> DocumentFolder::read(const QString& file)
{
    const auto circuit = readMember(storage_, file, circuitMember);
    if (circuit && std::holds_alternative<QString>(*circuit))
        return DocumentData{std::get<QString>(*circuit)};
    if (circuit && std::holds_alternative<amf3::Null>(*circuit))
        return DocumentData();
    return std::nullopt;
}

} // namespace voltara
