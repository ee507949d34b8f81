#pragma once

#include "app/board/ItemView.h"
#include "app/board/model/Component.h"
#include "platform/Picture.h"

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
    /// The rectangles on the stage that no other component's may overlap.
    std::vector<QRectF> exclusionZones() const;
    /// Where its terminals are on the stage, as drawn: those of a component being dragged need not lie on holes.
    std::vector<QPointF> terminalPositions() const;
    /// Whether its zones overlap the other's, or either's lie over a screw under one of the other's terminals.
    bool isInTheWayOf(const ComponentView& other) const;
    /// Where on the stage the symbol and the words of its label lie.
    std::array<QRectF, 2> printedAreas() const;

private:
    void refreshLook();
    void refreshDamage();
    void refreshControls();
    void updateComponentSymbolLabel();
    void showPart(std::string_view name, bool shown);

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
