#pragma once

#include "app/board/ItemView.h"
#include "app/board/model/Component.h"
#include "platform/Picture.h"
#include "platform/PixelMask.h"

namespace voltara {

/// The picture of a component, or its symbol in schematic view. A press on it lands on one of its parts: `btn`, or
/// in run mode a control (`switchButton`, `switchBtnUp`, `switchBtnDown`, `dial`).
class ComponentView : public Picture, public ItemView {
public:
    ComponentView(Component& component, const Workspace& workspace);

    Component& component() const { return component_; }
    void refresh() override;

    /// Shows a state other than the component's own, as a supply does while it sparks; nothing to stop that.
    /// Meanwhile it cannot be operated.
    void pretend(std::optional<State> state);

    /// Puts a picture over the component, and the component over its neighbours. The picture takes no mouse input,
    /// and does not show in schematic view.
    Picture& addEffect(std::string_view className, std::string name, QPointF position);

    /// Where on the stage the body lies, as this view shows it.
    QRectF bodyBounds() const;
    /// The rectangles on the stage that no other component's may overlap where the two share a hole.
    std::vector<QRectF> exclusionZones() const;
    /// Where on the stage it draws in any of its states, as it is damaged or not, with the ring round each terminal
    /// where the screw shows through: in the component view and in the schematic view, its label aside, whatever the
    /// view shows now.
    std::array<PixelMask, 2> footprints() const;
    /// Whether what it draws now, its dashed frames aside, lies in that area of the stage.
    bool liesIn(const QRectF& stageArea) const override;
    /// Whether the eraser's rectangle takes it: where its body and leads show in the component view, never by the
    /// rings round its terminals, where wires and neighbours join it; within its press area in the schematic view,
    /// never by its label.
    bool isErasedBy(const QRectF& region) const;
    /// Where its terminals are on the stage, as drawn: those of a component being dragged need not lie on holes.
    std::vector<QPointF> terminalPositions() const;
    /// Whether a neighbour there would look joined to it, or lie on it. Two that share a hole may touch, where
    /// their zones keep their bodies apart and off the screws under each other's other terminals; two that do not
    /// must keep their drawings apart.
    bool isInTheWayOf(const ComponentView& other) const;
    /// Where on the stage the symbol and the words of its label lie.
    std::array<QRectF, 2> printedAreas() const;

private:
    void refreshLook();
    void refreshDamage();
    void refreshControls();
    void updateComponentSymbolLabel();
    void showPart(std::string_view name, bool shown);
    /// Whether what it draws now, its dashed frames and those parts aside, lies in that area of the stage, the discs
    /// aside.
    bool drawsIn(const QRectF& stageArea, std::span<const Sprite* const> alsoLeftOut,
                 std::span<const PixelMask::Disc> besides) const;

    Component& component_;
    const Workspace& workspace_;
    Sprite& effects_;
    std::vector<const Picture*> zones_; ///< Its parts that no other component's zones may overlap.
    TextField* label_ = nullptr;
    QString labelText_;
    std::optional<int> labelledRotation_;
    std::optional<State> pretendedState_;
};

/// Shows the drawing of a symbol that the user's school books have.
void chooseLangSymbol(Picture& symbol);

} // namespace voltara
