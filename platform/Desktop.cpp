/*
 * Connects the application to the real system through Qt: program path, languages, web pages and
 * files.
 */
#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLocale>
#include <QUrl>

namespace voltara {

Desktop Desktop::current()
{
    return {.applicationUrl = QCoreApplication::applicationFilePath(),
            .preferredLanguages = QLocale::system().uiLanguages(),
            .openWebPage = [](const QString& address) { QDesktopServices::openUrl(QUrl(address)); }};
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll does not report a failure itself, so the error is checked afterwards. An empty file
    // gives an empty array, not nothing.
    return file.error() == QFile::NoError ? std::optional(std::move(bytes)) : std::nullopt;
}

} // namespace voltara
