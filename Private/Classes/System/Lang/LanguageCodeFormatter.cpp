/*
 * Cleans a system language code and maps the known ones to table names; an unknown code comes back
 * cleaned, in its own letter case.
 */
#include "Private/Classes/System/Lang/LanguageCodeFormatter.h"

#include <QHash>
#include <QRegularExpression>

namespace voltara {

QString LanguageCodeFormatter::formatLanguageCode(const QString& systemCode)
{
    static const QHash<QString, QString> known{
        {"en-gb", "en-GB"}, {"en", "en-US"}, {"en-us", "en-US"}, {"de", "de-DE"}, {"de-de", "de-DE"}};
    static const QRegularExpression encodingOrUnsafe("[.@].*|[^A-Za-z0-9-]");
    // Underscores must become hyphens first, since the removal would drop them: "en_GB.UTF-8" ends
    // as "en-GB".
    const QString code = QString(systemCode).replace('_', '-').remove(encodingOrUnsafe);
    return known.value(code.toLower(), code);
}

} // namespace voltara
