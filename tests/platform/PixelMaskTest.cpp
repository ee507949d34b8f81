/*
 * Checks PixelMask with a single pixel in each corner, at a narrow width and at widths up to the
 * greatest allowed, where errors at the borders would show. Each operation is compared with a mask
 * set pixel by pixel.
 */
#include "platform/PixelMask.h"

#include <gtest/gtest.h>

namespace voltara {
namespace {

/// A mask of a single pixel.
PixelMask dotAt(QPoint pixel)
{
    PixelMask dot(QRect(pixel, QSize(1, 1)));
    dot.set(pixel.x(), pixel.y());
    return dot;
}

TEST(PixelMask, HoldsAPixelInTheFirstOrLastRowOrColumnAsAnyOther)
{
    constexpr int height = 3;
    constexpr int grow = 3; // Which makes a pixel the 5 × 5 square round it.
    // Starts left of zero, so that negative coordinates are covered too.
    constexpr QPoint topLeft(-20, 7);
    for (const int width : {13, PixelMask::maxWidth - 2 * grow, PixelMask::maxWidth})
        for (const QPoint pixel :
             {QPoint(0, 0), QPoint(width - 1, 0), QPoint(0, height - 1), QPoint(width - 1, height - 1)}) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", pixel " << pixel.x() << ", " << pixel.y());
            QImage image(width, height, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            // Exactly the threshold, which must already count as opaque.
            image.setPixel(pixel, qRgba(0, 0, 0, PixelMask::opaque));
            const PixelMask mask = PixelMask::opaqueIn(image, topLeft);
            const QPoint at = topLeft + pixel;

            EXPECT_EQ(mask.area(), QRect(topLeft, image.size()));
            EXPECT_TRUE(mask.at(at.x(), at.y()));
            PixelMask expected(mask.area());
            expected.set(at.x(), at.y());
            EXPECT_TRUE(mask == expected) << "a pixel too many or too few";

            EXPECT_TRUE(mask.meets(dotAt(at)));
            EXPECT_TRUE(dotAt(at).meets(mask));
            // The offset shifts the other mask, so a dot at the origin lands on the pixel; one
            // column further it must miss.
            EXPECT_TRUE(mask.meets(dotAt({}), at));
            EXPECT_FALSE(mask.meets(dotAt({}), at + QPoint(1, 0)));

            PixelMask copy(mask.area());
            copy |= mask;
            EXPECT_TRUE(copy == mask);

            if (width + 2 * grow > PixelMask::maxWidth)
                continue; // It could grow no wider.
            // The area widens by 3 on each side, but the pixels set reach only 2 from the centre.
            PixelMask square(mask.area().adjusted(-grow, -grow, grow, grow));
            for (int dy = 1 - grow; dy < grow; ++dy)
                for (int dx = 1 - grow; dx < grow; ++dx)
                    square.set(at.x() + dx, at.y() + dy);
            EXPECT_TRUE(mask.grownBy(grow) == square);
        }
}

} // namespace
} // namespace voltara
