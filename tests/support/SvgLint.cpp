/*
 * Reads an SVG as a stream of XML and lists what a painter for it would stumble over.
 * unpaintableIn hands the name and attributes of every start tag to faultsOf, which judges that
 * tag alone and knows nothing of its parents. The line number is put in front of each fault
 * afterwards. An XML error ends the walk and is noted last, after the faults found before it.
 */
#include "tests/support/SvgLint.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace voltara {
namespace {

QStringList faultsOf(const QString& element, const QXmlStreamAttributes& attributes)
{
    static const QStringList elements =
        QString("svg title desc defs g use path rect circle ellipse line polyline polygon text tspan "
                "linearGradient radialGradient stop")
            .split(' ');
    static const QRegularExpression ignored("^(clip-path|mask|filter|style|class|marker.*|paint-order|letter-spacing|"
                                            "dominant-baseline|textLength|mix-blend-mode)$");
    static const QRegularExpression colourAttribute("^(fill|stroke|stop-color|color)$");
    // The last alternative means hex colours with alpha, of four or eight digits: "#f008" and
    // "#ff000080" match, "#fff" and "#ff0000" do not.
    static const QRegularExpression blackColour("^(rgba|hsla?)\\(|^#([0-9a-fA-F]{4}){1,2}$");

    QStringList faults;
    if (!elements.contains(element))
        faults << "the element " + element;
    if (element == "radialGradient" && !attributes.hasAttribute("r"))
        faults << "a radialGradient without r";
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QString name = attribute.name().toString();
        const QString value = attribute.value().toString();
        // A percent sign counts only on gradients, so width="100%" on the svg element passes.
        if (name.contains(ignored) || (name.contains(colourAttribute) && value.contains(blackColour)) ||
            (element.endsWith("Gradient") && value.contains('%')))
            faults << name + "=" + value;
    }
    return faults;
}

} // namespace

QStringList unpaintableIn(const QByteArray& svg)
{
    QStringList faults;
    QXmlStreamReader xml(svg);
    const auto note = [&](const QString& fault) { faults << QString("line %1: %2").arg(xml.lineNumber()).arg(fault); };
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            std::ranges::for_each(faultsOf(xml.name().toString(), xml.attributes()), note);
    if (xml.hasError())
        note(xml.errorString());
    return faults;
}

} // namespace voltara
