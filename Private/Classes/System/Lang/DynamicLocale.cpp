/*
 * Reads XLIFF files into one string table per language and answers lookups from the table loaded
 * last. A path must be registered before its language is loaded. `loadLanguageXML` only schedules
 * the work; on a later turn of the clock the file is read, parsed and made current, and the
 * callback learns whether that succeeded. Everything lives in one shared state, which `reset`
 * empties.
 */
#include "Private/Classes/System/Lang/DynamicLocale.h"

#include "platform/Desktop.h"

#include <QDomDocument>
#include <QHash>

namespace voltara {
namespace {

using StringTable = QHash<QString, QString>;

struct State {
    std::map<QString, StringTable> tables;
    // Points into `tables`. A `std::map` keeps its elements in place as others are added, so the
    // pointer stays good until the map is cleared.
    const StringTable* currentTable = nullptr;
    std::map<QString, LanguageProperties> properties;
    std::map<QString, QString> latestUrls;
    QString defaultLanguage;
    std::function<void(bool)> callback;
    Subscription loading;
};

State& state()
{
    static State instance;
    return instance;
}

/// The node itself or the next one that is no comment or declaration.
QDomNode significant(QDomNode node)
{
    // A null node is neither of these, so it ends the loop and is returned.
    while (node.isComment() || node.isProcessingInstruction())
        node = node.nextSibling();
    return node;
}

/// Whether the node is an element of that name in that namespace or, as older tables have it, in none.
bool isElement(const QDomNode& node, const QString& name, const QString& nameSpace = DynamicLocale::xliffNamespace)
{
    return node.isElement() && node.localName() == name &&
           (node.namespaceURI().isEmpty() || node.namespaceURI() == nameSpace);
}

/// A null element unless the node is one of that name.
QDomElement named(const QDomNode& node, const QString& name)
{
    // A null node gives a null element, which lets callers chain these steps without checking each
    // level.
    const QDomNode element = significant(node);
    return isElement(element, name) ? element.toElement() : QDomElement();
}

/// The first element of that name within the node, in document order.
QDomElement findFirst(const QDomNode& node, const QString& name, const QString& nameSpace)
{
    // Goes depth first: a child's descendants are searched before its next sibling.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (isElement(child, name, nameSpace))
            return child.toElement();
        if (const QDomElement found = findFirst(child, name, nameSpace); !found.isNull())
            return found;
    }
    return {};
}

void readProperties(const QDomDocument& document, const QString& language)
{
    const QDomElement header = findFirst(document, "header", DynamicLocale::xliffNamespace);
    // Without a header this searches a null node and finds nothing, so both gaps end in the return
    // below.
    const QDomElement element = findFirst(header, "languageSpecificProperties", DynamicLocale::propertiesNamespace);
    if (element.isNull())
        return;
    // The entry is made only once the element is found, so a language without properties has none.
    // A later file for the same language adds to it and overwrites equal names.
    LanguageProperties& properties = state().properties[language];
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i)
        properties[attributes.item(i).nodeName()] = attributes.item(i).nodeValue();
}

void readStrings(const QDomDocument& document, StringTable& table)
{
    const QDomElement file = named(named(document.firstChild(), "xliff").firstChild(), "file");
    // The body has to be the second significant child of `file`, straight after whatever comes
    // first. Otherwise the element is null and the loop does not run.
    const QDomElement body = named(significant(file.firstChild()).nextSibling(), "body");
    for (QDomNode unit = body.firstChild(); !unit.isNull(); unit = unit.nextSibling()) {
        if (!isElement(unit, "trans-unit"))
            continue;
        const QString key = unit.toElement().attribute("resname");
        // Takes the first child of `source` that is no comment. If that is an element rather than
        // text, its value is empty and the unit is skipped.
        const QString text = significant(named(unit.firstChild(), "source").firstChild()).nodeValue();
        // Within a language a later unit replaces an earlier one with the same key, also across
        // files.
        if (!key.isEmpty() && !text.isEmpty())
            table[key] = text;
    }
}

bool load(const QString& language, const QString& url)
{
    const auto bytes = readFile(url);
    QDomDocument document;
    // Namespace processing, which also keeps the declarations out of the properties.
    if (!bytes || !document.setContent(*bytes, true))
        return false;
    // Reached only after a successful parse, so a failed load leaves the strings and the current
    // table as they were.
    readProperties(document, language);
    readStrings(document, state().tables[language]);
    state().currentTable = &state().tables[language];
    return true;
}

} // namespace

QString DynamicLocale::loadString(const QString& id)
{
    // An unknown id, or any id before the first load, gives a null string.
    return state().currentTable ? state().currentTable->value(id) : QString();
}

QString DynamicLocale::getDefaultLang()
{
    return state().defaultLanguage;
}

void DynamicLocale::setDefaultLang(const QString& language)
{
    state().defaultLanguage = language;
}

void DynamicLocale::addXMLPath(const QString& language, const QString& url)
{
    state().latestUrls[language] = url;
}

void DynamicLocale::loadLanguageXML(const QString& language, Clock& clock, std::function<void(bool)> callback)
{
    // An empty callback leaves the previous one in place.
    if (callback)
        state().callback = std::move(callback);
    // A language without a registered path falls back to the default language as it is at the time
    // of the call.
    const QString requested = state().latestUrls.contains(language) ? language : getDefaultLang();
    // Storing the subscription replaces a load that is still waiting. The path is looked up when
    // the load runs, so one registered in between still counts.
    state().loading = clock.soon([requested] {
        const auto url = state().latestUrls.find(requested);
        const bool loaded = url != state().latestUrls.end() && load(requested, url->second);
        // A copy, because the callback starts the next load and so replaces itself.
        if (const auto report = state().callback)
            report(loaded);
    });
}

std::optional<LanguageProperties> DynamicLocale::getAdditionalLanguageProperties(const QString& language)
{
    const auto found = state().properties.find(language);
    return found == state().properties.end() ? std::nullopt : std::optional(found->second);
}

void DynamicLocale::reset()
{
    // Replaces everything at once, so the current table's pointer goes together with the tables it
    // points into.
    state() = {};
}

} // namespace voltara
