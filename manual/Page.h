#pragma once

#include "platform/TextField.h"

#include <span>

namespace voltara {

enum class ParagraphStyle { Heading, Body, SmallSpacer, LargeSpacer };

/// One paragraph of text, or a run of empty ones.
struct Paragraphs {
    ParagraphStyle style;
    const char* text = "";
    int count = 1;
};

constexpr Paragraphs heading(const char* text)
{
    return {ParagraphStyle::Heading, text};
}

constexpr Paragraphs body(const char* text)
{
    return {ParagraphStyle::Body, text};
}

constexpr Paragraphs smallSpacers(int count)
{
    return {.style = ParagraphStyle::SmallSpacer, .count = count};
}

constexpr Paragraphs largeSpacers(int count)
{
    return {.style = ParagraphStyle::LargeSpacer, .count = count};
}

/// A page's text in one language.
struct Wording {
    double blockHeight;
    std::span<const Paragraphs> paragraphs;
};

/// A page of the manual: one block of text in the user's language, with rooms for illustrations.
class Page : public Sprite {
protected:
    /// Every language but German gets the English wording.
    Page(const Wording& english, const Wording& german);

    /// The free rectangles from top to bottom: those that spacers keep, and last the one below the text.
    /// They are found in the laid-out text, so nothing that stays within one can cover a word.
    const QRectF& room(std::size_t index) const { return rooms_.at(index); }

private:
    std::vector<QRectF> rooms_;
};

} // namespace voltara
