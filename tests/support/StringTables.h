#pragma once

#include <QStringList>

#include <map>

namespace voltara {

/// Every string table that lies beside the test program, as it is shipped.
QStringList shippedStringTables();

/// The texts of a language's system and content tables, by localisation ID.
std::map<QString, QString> textsOf(const QString& language);

/// The words of a German text that address the reader as "du", or bid them as a friend does ("klicke").
QStringList familiarWordsIn(const QString& german);

} // namespace voltara
