#pragma once

#include "platform/Clock.h"

#include <QString>

#include <map>

namespace voltara {

using LanguageProperties = std::map<QString, QString>;

/// The string tables, one for each language, read from XLIFF 1.2 files. It answers every look-up of a text.
class DynamicLocale {
public:
    DynamicLocale() = delete;

    static constexpr auto xliffNamespace = "urn:oasis:names:tc:xliff:document:1.2";
    /// Voltara's own, for the element in a table's header that holds the language's properties.
    static constexpr auto propertiesNamespace = "urn:voltara:language-properties";

    /// The text of a localisation ID in the language that was loaded last; a null string, which shows as the empty
    /// text, if there is none.
    static QString loadString(const QString& id);

    static QString getDefaultLang();
    static void setDefaultLang(const QString& language);
    /// German words are long, and some panels make room for them.
    static bool isGerman() { return getDefaultLang() == "de-DE"; }

    static void addXMLPath(const QString& language, const QString& url);
    /// Reads the language's latest file in a later turn of the clock, and then says whether it could.
    static void loadLanguageXML(const QString& language, Clock& clock, std::function<void(bool)> callback = {});
    static std::optional<LanguageProperties> getAdditionalLanguageProperties(const QString& language);

    /// Forgets everything, for an application that starts anew within one process.
    static void reset();
};

} // namespace voltara
