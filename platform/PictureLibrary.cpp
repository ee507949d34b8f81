/*
 * Finds out which picture classes the SVG files of a folder hold, and reads a picture only when it
 * is asked for. `index` fills the entries with file, pattern and variant; `plan` turns an entry
 * into a `PicturePlan` once and keeps it there.
 */
#include "platform/PictureLibrary.h"

#include "platform/Desktop.h"
#include "platform/PictureReader.h"

#include <QDirIterator>

#include <stdexcept>

namespace voltara {
namespace {

QString attributeOf(std::string_view tag, std::string_view opening)
{
    const std::size_t found = tag.find(opening);
    if (found == std::string_view::npos)
        return {};
    const std::string_view rest = tag.substr(found + opening.size());
    return QString::fromUtf8(rest.data(), qsizetype(rest.find('"')));
}

} // namespace

PictureLibrary::PictureLibrary(const QString& folder)
{
    for (QDirIterator files(folder, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        index(files.next());
}

PictureLibrary& PictureLibrary::embedded()
{
    // Made at the first call and kept until the program ends, so the pictures can hold references
    // to its plans.
    static PictureLibrary library(":/pictures");
    return library;
}

/// Searches the bytes, since parsing every file would take a third of the time that starting may.
void PictureLibrary::index(const QString& file)
{
    constexpr std::string_view classOpening = "data-class=\"";
    const QByteArray bytes = readFile(file).value_or(QByteArray());
    const std::string_view svg(bytes.constData(), bytes.size());
    for (auto at = svg.find(classOpening); at != std::string_view::npos; at = svg.find(classOpening, at + 1)) {
        // Starts at the class attribute, so the variants are found only if they follow it in the
        // same tag.
        const std::string_view tag = svg.substr(at, svg.find('>', at) - at);
        const QString pattern = attributeOf(tag, classOpening);
        // The pattern "Key*" with the variants "Up Down" gives "KeyUp" and "KeyDown". Without
        // variants the split still yields one empty string, and so one entry. A name that occurs
        // again replaces the earlier entry.
        for (const QString& variant : attributeOf(tag, "data-variants=\"").simplified().split(' '))
            entries_[QString(pattern).replace('*', variant).toStdString()] = {file, pattern, variant};
    }
}

std::vector<std::string> PictureLibrary::classNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_)
        names.push_back(name);
    return names;
}

const PicturePlan& PictureLibrary::plan(std::string_view className)
{
    const auto found = entries_.find(className);
    if (found == entries_.end())
        throw std::invalid_argument("there is no picture " + std::string(className));
    Entry& entry = found->second;
    // A plan is not replaced once it is read, since pictures refer to it.
    if (!entry.plan)
        entry.plan = readPicture(readFile(entry.file).value_or(QByteArray()), entry.pattern, entry.variant);
    return *entry.plan;
}

} // namespace voltara
