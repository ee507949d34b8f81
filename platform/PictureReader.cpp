/*
 * Parses an SVG document and turns one top-level group of it into a tree of plans. Reader first
 * notes every element by its id, then copies the wanted group, settles variants and `use`
 * references in the copy, and walks that copy with the style inherited so far. Marked elements
 * become plans of their own, while neighbouring plain shapes are written back to markup and become
 * a shared graphic. The copy must be resolved before it is planned, since planning knows nothing
 * of variants or `use`. Whatever cannot be read ends in `refuse`, which throws.
 */
#include "platform/PictureReader.h"

#include "platform/SvgGraphic.h"

#include <QDomDocument>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>
#include <QtMath>

#include <map>
#include <stdexcept>

namespace voltara {
namespace {

/// The presentation attributes that an element has from the groups round it.
using Style = std::map<QString, QString>;

[[noreturn]] void refuse(const QString& reason)
{
    throw std::invalid_argument(reason.toStdString());
}

// Gathers the children before anyone acts on them, so `resolve` can remove a child from its parent
// without losing its place in the walk. Text and comments are passed over.
std::vector<QDomElement> childrenOf(const QDomElement& parent)
{
    std::vector<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children.push_back(child);
    return children;
}

// A missing attribute reads as an empty string and so gives an empty list, which callers take as
// "not restricted".
QStringList wordsOf(const QString& text)
{
    return text.simplified().split(' ', Qt::SkipEmptyParts);
}

// Finds numbers by their shape, not by separators: "1-2.5e1" gives 1 and -25, and commas or
// brackets between numbers do not matter.
std::vector<double> numbersIn(const QString& text)
{
    static const QRegularExpression number(R"([-+]?(\d+\.?\d*|\.\d+)(e[-+]?\d+)?)");
    std::vector<double> numbers;
    for (const auto& match : number.globalMatch(text))
        numbers.push_back(match.captured().toDouble());
    return numbers;
}

// Reads an SVG transform list. Each step is put in front of those before it, so the last one
// written acts on a point first: "translate(10 0) scale(2)" takes x = 1 to 12.
QTransform transformOf(const QString& text)
{
    QTransform transform;
    for (const QString& step : text.split(')', Qt::SkipEmptyParts)) {
        const QString name = step.section('(', 0, 0).remove(',').trimmed();
        std::vector<double> n = numbersIn(step);
        // Must be known before the list is padded with zeros: a lone number in `scale` holds for
        // both axes, while a lone one in `translate` leaves y at 0 and a lone one in `rotate`
        // turns about the origin.
        const bool single = n.size() == 1;
        n.resize(6);
        if (name == "translate")
            transform.translate(n[0], n[1]);
        else if (name == "scale")
            transform.scale(n[0], single ? n[0] : n[1]);
        else if (name == "rotate")
            transform.translate(n[1], n[2]).rotate(n[0]).translate(-n[1], -n[2]);
        else if (name == "matrix")
            transform = QTransform(n[0], n[1], n[2], n[3], n[4], n[5]) * transform;
        else if (!name.isEmpty())
            refuse("a part cannot have the transform " + name);
    }
    return transform;
}

// Splits a matrix into the values that a plan holds. The x scale is a length and so never
// negative; a mirroring shows in the sign of the y scale. For "scale(-1 1)" this gives a rotation
// of 180 and a scale of (1, -1), which together are the same mirroring.
void place(PicturePlan& plan, const QTransform& t)
{
    const double scaleX = std::hypot(t.m11(), t.m12());
    plan.position = {t.dx(), t.dy()};
    plan.rotation = qRadiansToDegrees(std::atan2(t.m12(), t.m11()));
    plan.scale = {scaleX, t.determinant() / scaleX};
}

// Lays the element's own attributes over a copy of the inherited ones, so siblings do not affect
// each other. Names are matched by their beginning: "fill" also takes in "fill-opacity". The
// element's `opacity` is not gathered here, because `groupOf` makes it the alpha of the plan.
Style styleOf(const QDomElement& element, Style inherited)
{
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        for (const char* family : {"fill", "stroke", "font", "text-anchor", "color"})
            if (attribute.name().startsWith(QLatin1String(family)))
                inherited[attribute.name()] = attribute.value();
    }
    return inherited;
}

bool isStructure(const QDomElement& element)
{
    static const QStringList marks{"data-part", "data-field", "data-frames", "data-keys", "data-labels", "data-loop"};
    return std::ranges::any_of(marks, [&](const QString& mark) { return element.hasAttribute(mark); });
}

// A mark at any depth counts. Otherwise a group with a part deep inside would be drawn as a plain
// shape, and the part would never get a plan.
bool holdsStructure(const QDomElement& element)
{
    return isStructure(element) || std::ranges::any_of(childrenOf(element), holdsStructure);
}

// Takes the style by value, because looking up a missing entry, or supplying a default for it,
// inserts into the map.
PicturePlan fieldOf(const QDomElement& element, Style style)
{
    const std::vector<double> box = numbersIn(element.attribute("data-box"));
    if (box.size() != 4)
        refuse("the field " + element.attribute("data-field") + " has no data-box");
    // Stays valid although later lookups may insert entries, since a `std::map` does not move its
    // elements.
    const QString& anchor = style["text-anchor"];
    TextFormat format{.font = style["font-family"].contains(familyOf(Font::LCD)) ? Font::LCD : Font::Arial,
                      .size = qRound(style.try_emplace("font-size", "12").first->second.toDouble()),
                      .bold = style["font-weight"] == "bold",
                      .italic = style["font-style"] == "italic",
                      .colour = QColor(style.try_emplace("fill", "#000").first->second),
                      .align = anchor == "middle" ? Qt::AlignHCenter
                               : anchor == "end"  ? Qt::AlignRight
                                                  : Qt::AlignLeft,
                      .wordWrap = true};
    if (element.attribute("data-valign") == "middle")
        format.align |= Qt::AlignVCenter;

    PicturePlan plan{.name = element.attribute("data-field").toStdString()};
    plan.field = {format, {box[2], box[3]}};
    // The corner of the box is added inside the element's own transform: "translate(5 5)" with the
    // box "10 20 100 30" gives the position (15, 25) and the size 100 by 30.
    place(plan, transformOf(element.attribute("transform")).translate(box[0], box[1]));
    return plan;
}

class Reader {
public:
    Reader(const QByteArray& svg, QString variant) : variant_(std::move(variant))
    {
        QString error;
        int line = 0;
        if (!document_.setContent(svg, &error, &line))
            refuse(QString("line %1: %2").arg(line).arg(error));
        index(document_.documentElement());
    }

    // The first group in document order that fits both class and variant wins; one without
    // `data-variants` fits every variant.
    PicturePlan read(const QString& pattern)
    {
        for (const QDomElement& group : childrenOf(document_.documentElement())) {
            const QStringList variants = wordsOf(group.attribute("data-variants"));
            if (group.attribute("data-class") != pattern || !(variants.isEmpty() || variants.contains(variant_)))
                continue;
            // Work goes on in a copy, because `byId_` refers to the originals and a later `use`
            // must find them untouched. The group's own transform and display are dropped, so the
            // picture starts at its own origin and is visible wherever the drawing has put or
            // hidden it.
            QDomElement picture = group.cloneNode().toElement();
            picture.removeAttribute("transform");
            picture.removeAttribute("display");
            resolve(picture);
            return planOf(picture, styleOf(document_.documentElement(), {}));
        }
        refuse("no top-level group has the class " + pattern);
    }

private:
    // If an id occurs twice, the later element replaces the earlier.
    void index(const QDomElement& element)
    {
        if (element.hasAttribute("id"))
            byId_.insert(element.attribute("id"), element);
        for (const QDomElement& child : childrenOf(element))
            index(child);
    }

    QDomElement find(const QString& id) const
    {
        if (!byId_.contains(id))
            refuse("nothing has the id " + id);
        return byId_[id];
    }

    /// Drops what belongs to other variants, and puts a copy of what each `use` names in its place.
    void resolve(QDomElement parent)
    {
        for (QDomElement child : childrenOf(parent)) {
            const bool isVariant = child.hasAttribute("data-variant");
            if (isVariant && !wordsOf(child.attribute("data-variant")).contains(variant_)) {
                parent.removeChild(child);
                continue;
            }
            // A piece chosen by variant or frame must not stay hidden by the drawing's `display`.
            // On a part it is kept, as `groupOf` reads the part's first visibility from it.
            if ((isVariant || child.hasAttribute("data-frames")) && !child.hasAttribute("data-part"))
                child.removeAttribute("display");
            child.removeAttribute("id");
            // A `use` turns into a group round a copy of its target. Its x and y act inside its
            // own transform: "scale(2)" with x = 5 becomes "scale(2) translate(5 0)". The leading
            // # of the reference is cut off to get the id.
            if (child.tagName() == "use") {
                child.setTagName("g");
                child.setAttribute("transform", QString("%1 translate(%2 %3)")
                                                    .arg(child.attribute("transform"), child.attribute("x", "0"),
                                                         child.attribute("y", "0"))
                                                    .trimmed());
                child.appendChild(find(child.attribute("xlink:href").mid(1)).cloneNode());
            }
            // Comes after the copy is put in, so that variants and further `use` elements within
            // it are settled too.
            resolve(child);
        }
    }

    // Marked frames go on the plan itself if it is plain artwork, but on a nameless plan round it
    // if it has a name or a timeline.
    PicturePlan planOf(QDomElement element, const Style& inherited)
    {
        const Style style = styleOf(element, inherited);
        const QStringList frames = wordsOf(element.attribute("data-frames"));
        PicturePlan plan = element.hasAttribute("data-field") ? fieldOf(element, style) : groupOf(element, style);
        if (frames.isEmpty())
            return plan;

        // The program shows and hides a part, so its frames show and hide a group round it.
        if (!plan.name.empty() || !plan.timeline.empty())
            plan = {.children = {std::move(plan)}};
        for (const QString& frame : frames)
            plan.frames.push_back(frame.toStdString());
        return plan;
    }

    PicturePlan groupOf(QDomElement element, const Style& style)
    {
        PicturePlan plan{.name = element.attribute("data-part").toStdString(),
                         .alpha = element.attribute("opacity", "1").toDouble(),
                         .visible = element.attribute("display") != "none",
                         .timeline = {element.attribute("data-labels"), element.attribute("data-loop").toInt()}};
        place(plan, transformOf(element.attribute("transform")));

        PicturePlan* content = &plan;
        // Moving content gets a plan of its own inside this one, so the tween stays apart from the
        // position, alpha and visibility set above. `content` points into `plan.children`, so
        // nothing may be added there while it is in use.
        if (element.hasAttribute("data-keys")) {
            content = &plan.children.emplace_back();
            content->tween.emplace(element.attribute("data-keys"), element.attribute("data-ease"));
        }
        if (element.tagName() == "g") {
            fill(*content, element, style);
        } else {
            // The plan has already taken these over; left in the markup, they would take effect
            // twice.
            for (const char* taken : {"transform", "opacity", "display"})
                element.removeAttribute(taken);
            content->graphic = graphicOf({element}, style);
        }
        return plan;
    }

    /// Each run of plain shapes between two parts becomes one graphic.
    void fill(PicturePlan& plan, const QDomElement& group, const Style& style)
    {
        // Keeps the painting order. A sprite's graphic lies below its children, so only a run that
        // comes before any child can be the plan's own graphic; later runs become children. Shape,
        // part, shape gives a graphic and two children.
        std::vector<QDomElement> run;
        const auto endRun = [&] {
            if (!run.empty())
                (plan.children.empty() ? plan : plan.children.emplace_back()).graphic = graphicOf(run, style);
            run.clear();
        };
        for (const QDomElement& child : childrenOf(group)) {
            if (holdsStructure(child)) {
                endRun();
                plan.children.push_back(planOf(child, style));
            } else {
                run.push_back(child);
            }
        }
        // The last run has no part after it to end it.
        endRun();
    }

    // The shapes are cut off from the groups round them, so a new group hands them the inherited
    // style. Values are escaped, as a font list may contain quotes.
    SharedGraphic graphicOf(const std::vector<QDomElement>& run, const Style& style) const
    {
        QString shapes = "<g";
        for (const auto& [name, value] : style)
            shapes += QString(R"( %1="%2")").arg(name, value.toHtmlEscaped());
        shapes += '>';
        for (const QDomElement& element : run)
            shapes += markupOf(element);
        shapes += "</g>";
        QStringList defined;
        return std::make_shared<SvgGraphic>(("<defs>" + gradientsIn(shapes, defined) + "</defs>" + shapes).toUtf8());
    }

    /// The gradients that the markup names, each after those that it takes its stops from.
    QString gradientsIn(const QString& markup, QStringList& defined) const
    {
        // Matches both `url(#a)` and `href="#a"`. If the shapes name a, and a refers to b, the
        // result is b followed by a.
        static const QRegularExpression reference(R"re((?:url\(|href=")#([^)"]+))re");
        QString gradients;
        for (const auto& match : reference.globalMatch(markup)) {
            const QString id = match.captured(1);
            if (defined.contains(id) || !find(id).tagName().endsWith("Gradient"))
                continue;
            // Noted before the recursion, so a gradient named twice is written once and a circle
            // of references comes to an end.
            defined << id;
            const QString gradient = markupOf(find(id));
            gradients += gradientsIn(gradient, defined) + gradient;
        }
        return gradients;
    }

    static QString markupOf(const QDomElement& element)
    {
        QString markup;
        QTextStream stream(&markup);
        // An indent of -1 adds no white space, which could otherwise show up in text.
        element.save(stream, -1);
        stream.flush();
        return markup;
    }

    QString variant_;
    QDomDocument document_;
    // Handles to nodes of `document_`, not copies: changing one changes the document.
    QHash<QString, QDomElement> byId_;
};

} // namespace

PicturePlan readPicture(const QByteArray& svg, const QString& pattern, const QString& variant)
{
    return Reader(svg, variant).read(pattern);
}

} // namespace voltara
