/*
 * Reads an SVG fragment when its drawing is first asked for, and keeps the result as fills and
 * strokes instead of pixels. QSvgRenderer paints through a QPainter onto Recorder, which is both
 * the device and its engine. Each shape is recorded with the brush, pen, transform and opacity
 * that the painter has at that moment.
 */
#include "platform/SvgGraphic.h"

#include "platform/Fonts.h"

#include <QPaintEngine>
#include <QSvgRenderer>

namespace voltara {
namespace {

constexpr QRect viewBox(0, 0, 100, 100);

/// A surface that adds whatever is painted on it to a drawing. Qt turns text and simple shapes into paths for it.
class Recorder : public QPaintDevice, private QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating any, so shapes arrive untransformed and
    // record() passes the transform along.
    explicit Recorder(Drawing& drawing) : QPaintEngine(AllFeatures), drawing_(drawing) {}

    QPaintEngine* paintEngine() const override { return const_cast<Recorder*>(this); }

private:
    int metric(PaintDeviceMetric which) const override
    {
        static const QImage like(viewBox.size(), QImage::Format_ARGB32);
        switch (which) {
        case PdmWidth:
        case PdmHeight:
            return viewBox.width();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // The resolution of an ordinary image, so that font sizes given in points come out as
            // they would on one.
            return like.logicalDpiX();
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // Nothing to follow here, as record() reads the current state for each shape.
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath& path) override { record(path, state->brush()); }

    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QList(points, points + count));
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        // A polyline stays open and unfilled; the other modes get their closing edge, which the
        // pen must draw too.
        if (mode != PolylineMode)
            path.closeSubpath();
        record(path, mode == PolylineMode ? QBrush() : state->brush());
    }

    // The fill goes in before the stroke, so that the outline lies on top of it.
    void record(const QPainterPath& path, const QBrush& brush)
    {
        if (brush.style() != Qt::NoBrush)
            drawing_.fill(path, brush, state->transform(), state->opacity());
        if (const QPen pen = state->pen(); pen.style() != Qt::NoPen && pen.brush().style() != Qt::NoBrush)
            drawing_.stroke(path, pen, state->transform(), state->opacity());
    }

    Drawing& drawing_;
};

} // namespace

const Drawing& SvgGraphic::drawing() const
{
    if (!drawing_) {
        registerFonts();
        QSvgRenderer renderer(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                              R"(viewBox="0 0 100 100">)" +
                              std::exchange(fragment_, {}) + "</svg>");
        // The drawing exists before anything is rendered into it, so the fragment, which is given
        // up here, is read just once. The painter is declared last and so ends while the recorder
        // is still there.
        Recorder recorder(drawing_.emplace());
        QPainter painter(&recorder);
        renderer.render(&painter, viewBox);
    }
    return *drawing_;
}

} // namespace voltara
