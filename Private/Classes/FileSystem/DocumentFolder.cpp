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
    auto& [list, file, taken] = *place;
    if (!list.contains(file)) {
        list << file;
        list.sort();
    }
    if (!writeList(list))
        return false;
    if (storage_.write(file, encode(data)))
        return true;
    if (!storage_.exists(file)) {
        list.removeOne(file);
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
    place->list.removeOne(place->file);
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

/// The file is spelt as the list spells it, or else as the folder does, or else as given.
std::optional<DocumentFolder::Place> DocumentFolder::placeOf(const QString& name)
{
    const auto list = isDocumentName(name) ? currentList() : std::nullopt;
    if (!list)
        return std::nullopt;
    if (const auto listed = spellingIn(*list, name))
        return Place{*list, *listed, true};
    const auto files = storage_.list();
    if (!files)
        return std::nullopt;
    const auto unlisted = spellingIn(*files, name);
    return Place{*list, unlisted.value_or(name), unlisted.has_value()};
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
