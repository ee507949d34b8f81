#pragma once

#include <QString>

namespace voltara::LanguageCodeFormatter {

/// Turns a language as the system spells it ("de_DE.UTF-8", "de") into the name of its string tables ("de-DE").
/// The result holds only letters, digits and "-", so it is safe in a path.
QString formatLanguageCode(const QString& systemCode);

} // namespace voltara::LanguageCodeFormatter
