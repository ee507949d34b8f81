/*
 * Holds string tables to structural rules of XLIFF 1.2 and checks the ids, properties and German
 * wording of the shipped ones. The checker walks a parsed table from its root downwards and
 * returns its breaches as messages, so an empty list means that no rule it knows was broken. One
 * test runs it on small tables built with known faults, which shows that it can fail; another
 * relies on it for the shipped tables. Elements are recognised by namespace and local name
 * throughout, so every parse here has to process namespaces.
 */
#include "tests/support/StringTables.h"

#include "Private/Classes/System/Lang/DynamicLocale.h"
#include "platform/Desktop.h"
#include "tests/support/Printing.h"

#include <QDomDocument>
#include <gmock/gmock.h>

#include <set>

namespace voltara {
namespace {

using testing::IsEmpty;

const QString xliff = DynamicLocale::xliffNamespace;

// Compares the local name, so a prefixed element counts too. Without namespace processing in the
// parse, Qt leaves both values empty and nothing would match.
bool isXliff(const QDomElement& element, const QString& name)
{
    return element.namespaceURI() == xliff && element.localName() == name;
}

QString describe(const QDomElement& element)
{
    const QString space = element.namespaceURI();
    return element.tagName() + (space.isEmpty() ? " without a namespace" : " of " + space);
}

/// Where a table breaks the rules of XLIFF 1.2's strict schema for xliff, file, header, body and trans-unit.
QStringList breachesOfXliffIn(const QByteArray& table)
{
    QDomDocument document;
    QString error;
    // The `true` turns on namespace processing.
    if (!document.setContent(table, true, &error))
        return {"not well-formed: " + error};
    QStringList breaches;
    // Collects instead of returning, so that one run reports every breach it reaches. The message
    // is built even when the rule is kept.
    const auto expect = [&](bool kept, const QString& breach) {
        if (!kept)
            breaches << breach;
    };
    // These elements hold elements only.
    const auto elementsOf = [&](const QDomElement& parent) {
        // Comments are passed over. Indentation raises no breach, because Qt's parser drops text
        // nodes of nothing but whitespace by default.
        std::vector<QDomElement> children;
        for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling())
            if (node.isElement())
                children.push_back(node.toElement());
            else
                expect(!node.isText(), parent.localName() + " holds the text " + node.nodeValue().trimmed());
        return children;
    };

    const QDomElement root = document.documentElement();
    if (!isXliff(root, "xliff"))
        return {"the root is " + describe(root)};
    expect(root.attribute("version") == "1.2", "xliff is not of version 1.2");
    const std::vector files = elementsOf(root);
    expect(!files.empty(), "xliff holds no file");
    for (const QDomElement& file : files) {
        expect(isXliff(file, "file"), "xliff holds " + describe(file));
        // Only presence counts: an attribute with an empty value passes.
        for (const QString attribute : {"original", "source-language", "datatype"})
            expect(file.hasAttribute(attribute), "file lacks " + attribute);
        std::vector parts = elementsOf(file);
        if (!parts.empty() && isXliff(parts.front(), "header")) {
            static const QStringList inHeader{"skl",         "phase-group", "glossary",   "reference",
                                              "count-group", "tool",        "prop-group", "note"};
            for (const QDomElement& element : elementsOf(parts.front())) {
                const QString space = element.namespaceURI();
                // XLIFF's own elements must be in the list, while foreign ones need only some
                // namespace. A `<languageSpecificProperties/>` without an xmlns inherits the
                // table's default namespace, so it counts as XLIFF's and is a breach.
                expect(space == xliff ? inHeader.contains(element.localName()) : !space.isEmpty(),
                       "header holds " + describe(element));
            }
            // The header is optional. With it removed, both permitted forms leave exactly one
            // part, the body.
            parts.erase(parts.begin());
        }
        expect(parts.size() == 1 && isXliff(parts.front(), "body"), "file holds other than a header and one body");

        // Made anew for each file, so an id may recur in another file.
        std::set<QString> ids;
        // Searches at any depth, so units nested in groups are checked as well.
        const QDomNodeList units = file.elementsByTagNameNS(xliff, "trans-unit");
        for (int i = 0; i < units.count(); ++i) {
            const QDomElement unit = units.at(i).toElement();
            const QString id = unit.attribute("id");
            // `insert` reports false for an id already in the set, so of two units "A" the second
            // is the breach.
            expect(!id.isEmpty() && ids.insert(id).second, "trans-unit has no id of its own: '" + id + "'");
            const std::vector content = elementsOf(unit);
            // A target before the source fails the first condition, a second source the count.
            expect(!content.empty() && isXliff(content.front(), "source") &&
                       std::ranges::count_if(content, [](const auto& e) { return e.localName() == "source"; }) == 1,
                   "trans-unit " + id + " does not begin with its one source");
        }
        for (const QDomElement& element : elementsOf(parts.back()))
            expect(isXliff(element, "group") || isXliff(element, "trans-unit") || isXliff(element, "bin-unit"),
                   "body holds " + describe(element));
    }
    return breaches;
}

TEST(StringTables, TheSchemaRulesCatchATableWithoutNamespacesAndAForeignElementInItsHeader)
{
    const auto table = [](const QString& root, const QString& header, const QString& units) {
        return QString(R"(<?xml version="1.0" encoding="UTF-8"?><xliff version="1.2" %1><file original="" )"
                       R"(datatype="plaintext" source-language="en-GB"><header>%2</header><body>%3</body></file>)"
                       "</xliff>")
            .arg(root, header, units)
            .toUtf8();
    };
    const QString namespaced = R"(xmlns="urn:oasis:names:tc:xliff:document:1.2")";
    const QString own = R"(<languageSpecificProperties xmlns="urn:voltara:language-properties"/>)";
    const QString unit = R"(<trans-unit id="A"><source>a</source></trans-unit>)";
    struct Case {
        QString root, header, units, breach;
    };
    // Only the first breach is compared. `value(0)` gives a null string for an empty list, which
    // Qt treats as equal to an empty one.
    for (const auto& [root, header, units, breach] :
         {Case{namespaced, own, unit, ""}, Case{"", own, unit, "the root is xliff without a namespace"},
          Case{namespaced, "<languageSpecificProperties/>", unit,
               "header holds languageSpecificProperties of " + xliff},
          Case{namespaced, own, unit + unit, "trans-unit has no id of its own: 'A'"},
          Case{namespaced, own, R"(<trans-unit id="B"><target/><source>b</source></trans-unit>)",
               "trans-unit B does not begin with its one source"}})
        EXPECT_EQ(breachesOfXliffIn(table(root, header, units)).value(0), breach);
}

TEST(StringTables, EveryShippedTableKeepsTheSchemaRulesAndPutsItsPropertiesInVoltarasNamespace)
{
    const QStringList tables = shippedStringTables();
    // Keeps the loop from passing over too few tables unnoticed; the number has to change when a
    // table is added or removed.
    EXPECT_EQ(tables.size(), 6);
    for (const QString& path : tables) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray table = readFile(path).value();
        EXPECT_THAT(breachesOfXliffIn(table), IsEmpty());

        QDomDocument document;
        document.setContent(table, true);
        // Stricter than the header rule above, which accepts any foreign namespace.
        EXPECT_EQ(
            document.elementsByTagNameNS(DynamicLocale::propertiesNamespace, "languageSpecificProperties").count(), 1);
        // Two missing attributes would compare equal here, but a unit without an id is already
        // reported as a breach.
        const QDomNodeList units = document.elementsByTagNameNS(xliff, "trans-unit");
        for (int i = 0; i < units.count(); ++i)
            EXPECT_EQ(units.at(i).toElement().attribute("id"), units.at(i).toElement().attribute("resname"));
    }
}

TEST(StringTables, GermanAddressesTheReaderFormally)
{
    for (const auto& [id, text] : textsOf("de-DE"))
        EXPECT_THAT(familiarWordsIn(text), IsEmpty()) << id.toStdString();
}

} // namespace
} // namespace voltara
