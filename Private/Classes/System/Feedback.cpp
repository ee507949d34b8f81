/*
 * Runs a toast through its life on one timer: fade in, hold, fade out, removal. Each phase
 * replaces `timer_`, which ends the one before.
 */
#include "Private/Classes/System/Feedback.h"

#include "platform/Drawing.h"

namespace voltara {
namespace {

constexpr Milliseconds tick = 40;
constexpr Milliseconds hold = 2000;
constexpr double fadeInFactor = 0.12;
constexpr double fadeInSnap = 0.95;
constexpr double fadeOutFactor = 0.08;
constexpr double fadeOutSnap = 0.02;
constexpr double cornerRadius = 5.5;

/// The text's margins of 4, inside the 2 pixels of air that it has all round.
constexpr QMarginsF margins(6, 2, 6, 2);

} // namespace

Feedback::Feedback(const QString& text, Clock& clock)
    : clock_(clock),
      field_(add<TextField>(TextFormat{.size = 18, .colour = Qt::white, .align = Qt::AlignHCenter, .margins = margins},
                            text))
{
    field_.setFilters({Glow{Qt::black, {4, 4}, 1.5}});
    QPainterPath plate;
    plate.addRoundedRect(QRectF({}, plateSize()), cornerRadius, cornerRadius);
    setGraphic(Drawing::filled(plate, colourOf(0x000000, 0.5)));
    setInteractive(false);
    // Starts invisible; the first tick brings the first trace of it.
    setAlpha(0);
    timer_ = clock_.every(tick, [this] { fadeIn(); });
}

QSize Feedback::plateSize() const
{
    return field_.textSize().toSize() + QSize(0, 2);
}

void Feedback::fadeIn()
{
    // Each tick closes 12% of the gap to full opacity, which alone would never reach 1. The gap
    // falls below 0.05 after 24 ticks, just under a second, and then alpha snaps to 1.
    setAlpha(alpha() + fadeInFactor * (1 - alpha()));
    if (alpha() <= fadeInSnap)
        return;
    setAlpha(1);
    timer_ = clock_.after(hold, [this] { timer_ = clock_.every(tick, [this] { fadeOut(); }); });
}

void Feedback::fadeOut()
{
    // Each tick leaves 92% of the alpha, which drops below 0.02 after 47 ticks, or nearly two
    // seconds.
    setAlpha(alpha() - fadeOutFactor * alpha());
    if (alpha() >= fadeOutSnap)
        return;
    timer_.reset();
    // Stays last, since leaving the parent may destroy the toast.
    removeFromParent();
}

} // namespace voltara
