#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace voltara {

/// What the application learns from the system round it, and asks of it. Tests make up their own.
struct Desktop {
    /// The real one.
    static Desktop current();

    QString applicationUrl;         ///< The path of the program that was started.
    QStringList preferredLanguages; ///< As the system spells them, the best first.
    std::function<void(const QString& address)> openWebPage;
};

/// The whole of a file, or nothing if it cannot be read.
std::optional<QByteArray> readFile(const QString& path);

} // namespace voltara
