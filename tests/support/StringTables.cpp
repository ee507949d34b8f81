#include "tests/support/StringTables.h"

#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDirIterator>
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
    tables.sort();
    return tables;
}

std::map<QString, QString> textsOf(const QString& language)
{
    std::map<QString, QString> texts;
    for (const QString folder : {"/System/", "/"}) {
        QXmlStreamReader xml(readFile(tablesFolder() + folder + language + ".xml").value());
        QString id;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"trans-unit")
                id = xml.attributes().value("resname").toString();
            else if (xml.name() == u"source")
                texts[id] = xml.readElementText();
        }
    }
    return texts;
}

} // namespace voltara
