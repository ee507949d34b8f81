/*
 * Puts one component on a board of its own and shows it through the application's BoardView.
 * Changes to the component reach the picture through refresh(), while changes made to the
 * picture's parts directly bypass the model.
 */
#include "tools/gallery/Specimen.h"

#include "app/board/model/Placing.h"
#include "platform/Drawing.h"

namespace voltara {
namespace {

constexpr double margin = 16;

} // namespace

Specimen::Specimen(const ComponentType& type, Workspace workspace, int rotation)
    : workspace_(workspace), view_(add<BoardView>(board_, workspace_)), component_(board_.createNewComponent(type))
{
    // The view was built while the board was still empty, so the refresh comes last, when the
    // component has its place and its rotation.
    component_.moveTo(board_.hole(holeRows / 2 + 1, holeColumns / 2).position());
    rotateComponent(board_, component_, rotation);
    attachComponentToBoard(board_, component_);
    refresh();
}

Picture& Specimen::part(const QString& path) const
{
    Picture* found = &picture();
    // "graphic.elementShine" is looked up as "graphic", and then "elementShine" within that.
    for (const QString& name : path.split('.'))
        found = &found->part(name.toStdString());
    return *found;
}

void Specimen::showZones()
{
    view_.showComponentOutlines(true);
    for (const QRectF& zone : view_.viewOf(component_).exclusionZones())
        add(Drawing::rectangle(zone, QColor(255, 0, 0, 70)));
    // Works only for pictures with a part named "btn". The tints are children of the specimen,
    // added after the view, and so lie over it.
    add(Drawing::rectangle(part("btn").stageBounds(), QColor(0, 0, 255, 50)));
}

QRectF Specimen::area() const
{
    QRectF area;
    // Hidden children do not count, or the cell would grow around things that nobody sees.
    for (const auto& child : picture().children())
        if (child->visible())
            area |= child->stageBounds();
    return area.adjusted(-margin, -margin, margin, margin);
}

} // namespace voltara
