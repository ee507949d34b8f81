/*
 * Reads the string tables that lie in the Languages folder beside the program and checks German
 * wording. One function lists the table files, one merges a language's two tables into a map from
 * id to text, and one picks out words of familiar address.
 */
#include "tests/support/StringTables.h"

#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace voltara {
namespace {

QString tablesFolder()
{
    return QCoreApplication::applicationDirPath() + "/Languages";
}

} // namespace

QStringList shippedStringTables()
{
    QStringList tables;
    for (QDirIterator files(tablesFolder(), {"*.xml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        tables << files.next();
    // The order in which a folder is walked is not fixed, so sorting makes the list repeatable.
    tables.sort();
    return tables;
}

std::map<QString, QString> textsOf(const QString& language)
{
    std::map<QString, QString> texts;
    // The table in the main folder is read second, so its text replaces a system text with the
    // same id.
    for (const QString folder : {"/System/", "/"}) {
        QXmlStreamReader xml(readFile(tablesFolder() + folder + language + ".xml").value());
        QString id;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // The id is kept from here until the source element inside the unit is reached, which
            // stores its text under it.
            if (xml.name() == u"trans-unit")
                id = xml.attributes().value("resname").toString();
            else if (xml.name() == u"source")
                texts[id] = xml.readElementText();
        }
    }
    return texts;
}

QStringList familiarWordsIn(const QString& german)
{
    // Imperatives that are also nouns or numbers ("Klemme", "Klick", "Versuche", "achte") are left out, and so is
    // "siehe", which refers to a place in formal text too.
    static const QStringList familiar =
        QString("du dich dir dein deine deinem deinen deiner deines euch euer eure eurem euren eurer eures "
                "addiere behebe beobachte drehe entferne füge gib halte lass lasse lege lies miss nimm öffne "
                "probiere prüfe schalte schau schiebe schließe setze sieh speichere starte stecke tausche teste "
                "trenne verbinde wähle klicke zieh ziehe")
            .split(' ');
    // Splits at whatever is not a letter in Unicode, so umlauts stay inside words. "Prüfe deine 2
    // Kabel" yields "Prüfe" and "deine": whole words, compared in lower case but returned as
    // written, repeats included.
    static const QRegularExpression nonLetters("[^\\p{L}]+");
    QStringList found;
    for (const QString& word : german.split(nonLetters, Qt::SkipEmptyParts))
        if (familiar.contains(word.toLower()))
            found << word;
    return found;
}

} // namespace voltara
