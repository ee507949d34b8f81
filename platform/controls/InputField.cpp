/*
 * Edits one line of text and lays it out anew whenever the text, caret or selection changes. Such
 * changes go through moveCaret, which sets the caret and anchor and calls refresh to rebuild the
 * line, place the caret and scroll. Keys and presses then read their positions from that line, so
 * text_ must not change without a refresh. CHANGE is sent only by replaceSelection, so setText is
 * silent.
 */
#include "platform/controls/InputField.h"

#include "platform/Drawing.h"
#include "platform/Stage.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace voltara {
namespace {

constexpr Milliseconds blinkInterval = 530;
constexpr double caretWidth = 2;
constexpr QRgb selectionColour = 0xa6e3ea;

/// As many whole graphemes from the start of the text as fit in that length.
QString cutTo(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    // The length may fall inside a grapheme. For "a" and an "e" with a combining accent, 3 units
    // in all, a cut to 2 steps back to 1 and leaves "a".
    graphemes.setPosition(length);
    return text.first(graphemes.isAtBoundary() ? graphemes.position() : graphemes.toPreviousBoundary());
}

} // namespace

/// The laid-out text with its selection. Its baseline does not move when a character needs a taller fallback font.
class InputField::Line : public Graphic {
public:
    Line(const QString& text, const TextFormat& format, double height, int selectionStart, int selectionLength)
        : layout(text, format.toQFont()), colour_(format.colour), height_(height)
    {
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setWrapMode(QTextOption::NoWrap);
        // Without trailing spaces in the width, the field would not scroll for a space typed at
        // the end.
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        option.setUseDesignMetrics(true);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        line = layout.createLine();
        line.setNumColumns(int(text.size()));
        layout.endLayout();

        const QFontMetricsF metrics(layout.font());
        // The baseline comes from the field's own font and the line is hung from it. At height 30,
        // with a font height of 14 and ascent of 11, it lies at 19: a line ascent of 11 gives y =
        // 8, and one of 15 gives y = 4.
        line.setPosition({0, std::round((height - metrics.height()) / 2 + metrics.ascent()) - line.ascent()});
        selection_ = {selectionStart, selectionLength};
        selection_.format.setBackground(colourOf(selectionColour));
        selection_.format.setForeground(colour_);
    }

    // The extra width is for a caret that stands after the last character.
    QRectF bounds() const override { return {0, 0, line.naturalTextWidth() + caretWidth, height_}; }

    void paint(QPainter& painter) const override
    {
        painter.save();
        painter.setPen(colour_);
        layout.draw(&painter, {}, {selection_});
        painter.restore();
    }

    // The line is a handle into the layout, so the two must live together.
    QTextLayout layout;
    QTextLine line;

private:
    QColor colour_;
    double height_;
    QTextLayout::FormatRange selection_;
};

// The caret is a child of the line's sprite, so it scrolls along with the text. It is made from
// lineSprite_, which must therefore stay declared before it.
InputField::InputField(QSizeF size, const TextFormat& format, Rules rules)
    : Sprite(Drawing::rectangle({{}, size}, Qt::transparent)), size_(size), format_(format), rules_(std::move(rules)),
      lineSprite_(add()), caretSprite_(lineSprite_.add())
{
    const int caretHeight = format.size + 4;
    caretSprite_.setGraphic(Drawing::rectangle(QRectF(0, 0, caretWidth, caretHeight), format.colour));
    caretSprite_.setY(std::round((size.height() - caretHeight) / 2));
    setMask(QRectF({}, size));
    setMouseChildren(false);
    // Has to run for a field that is not editable too, as it creates line_ and shows the text.
    refresh();
    if (!rules_.editable)
        return;
    listen(MouseEvent::DOWN, [this](const MouseEvent& press) { pressed(press); });
    listen(KeyEvent::DOWN, [this](KeyEvent& key) {
        if (navigate(key) || command(key) || edit(key))
            key.stopPropagation();
    });
}

void InputField::setText(QString text)
{
    text_ = std::move(text);
    // A field that is not editable may show a shortened text, in which an index at the end of
    // text_ would have no place. The text is taken as given: refused and maxLength bind only what
    // is typed or pasted.
    moveCaret(rules_.editable ? int(text_.size()) : 0, false);
}

void InputField::addedToStage()
{
    if (rules_.editable)
        stage()->setFocus(*this);
    restartBlinking();
}

void InputField::pressed(const MouseEvent& press)
{
    stage()->setFocus(*this);
    moveCaret(positionAt(press), false);
    // The release is heard on the stage, so that letting go outside the field also ends the drag.
    drag_ = Drag{on(MouseEvent::MOVE, [this](const MouseEvent& move) { moveCaret(positionAt(move), true); }),
                 stage()->on(MouseEvent::UP, [this] { drag_.reset(); })};
}

int InputField::positionAt(const MouseEvent& event) const
{
    // Measured in the line's sprite, which undoes the scrolling: with the line at x = -40, a press
    // at 10 in the field is at 50 in the text.
    return line_->line.xToCursor(lineSprite_.fromStage(event.stagePosition).x());
}

bool InputField::navigate(const KeyEvent& key)
{
    const bool selecting = key.modifiers.testFlag(Qt::ShiftModifier);
    // With 2 to 5 selected, a plain Left goes to 2 and a plain Right to 5, with no further step.
    const bool collapsing = !selecting && selectionLength() > 0;
    switch (key.key) {
    case Qt::Key_Left:
        moveCaret(collapsing ? selectionStart() : neighbour(false, key), selecting);
        return true;
    case Qt::Key_Right:
        moveCaret(collapsing ? selectionStart() + selectionLength() : neighbour(true, key), selecting);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        moveCaret(key.key == Qt::Key_End ? int(text_.size()) : 0, selecting);
        return true;
    default:
        return false;
    }
}

bool InputField::command(const KeyEvent& key)
{
    // An exact match, so Control with Shift or Alt is no command here.
    if (key.modifiers != Qt::ControlModifier)
        return false;
    switch (key.key) {
    case Qt::Key_A:
        anchor_ = 0;
        moveCaret(int(text_.size()), true);
        return true;
    case Qt::Key_C:
    case Qt::Key_X:
        // With nothing selected the clipboard keeps its content, though the key still counts as
        // used.
        if (selectionLength() > 0)
            QGuiApplication::clipboard()->setText(text_.mid(selectionStart(), selectionLength()));
        if (key.key == Qt::Key_X)
            replaceSelection({});
        return true;
    case Qt::Key_V:
        insert(QGuiApplication::clipboard()->text());
        return true;
    default:
        return false;
    }
}

bool InputField::edit(const KeyEvent& key)
{
    if (key.key == Qt::Key_Backspace || key.key == Qt::Key_Delete) {
        // Selects the neighbour so that one path does all deleting. In "cat" with the caret at 3,
        // Backspace puts the anchor at 2 and leaves "ca". At either end the neighbour is the caret
        // itself, and nothing changes.
        if (selectionLength() == 0)
            anchor_ = neighbour(key.key == Qt::Key_Delete, key);
        replaceSelection({});
        return true;
    }
    // Control and Alt together are how some systems report the AltGr key.
    const bool isShortcut = key.modifiers.testFlag(Qt::ControlModifier) != key.modifiers.testFlag(Qt::AltModifier);
    // Keys without usable text, such as Enter or a refused character, travel on. A usable
    // character is taken even when the field is full.
    if (isShortcut || accepted(key.text).isEmpty())
        return false;
    insert(key.text);
    return true;
}

/// One grapheme from the caret, or with Control one word.
int InputField::neighbour(bool forwards, const KeyEvent& key) const
{
    const auto step =
        key.modifiers.testFlag(Qt::ControlModifier) ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    return forwards ? line_->layout.nextCursorPosition(caret_, step)
                    : line_->layout.previousCursorPosition(caret_, step);
}

QString InputField::accepted(const QString& typed) const
{
    return QString(typed).removeIf([this](QChar character) {
        return character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
               character == QChar::ParagraphSeparator || rules_.refused.contains(character);
    });
}

void InputField::insert(const QString& typed)
{
    // The selection makes room, as it is replaced: with a maximum of 10, a text of 9 and 2
    // selected, 3 units fit. A text set longer than the maximum would give a negative number,
    // hence the 0.
    const qsizetype room = std::max<qsizetype>(rules_.maxLength - text_.size() + selectionLength(), 0);
    if (const QString fitting = cutTo(accepted(typed), room); !fitting.isEmpty())
        replaceSelection(fitting);
}

void InputField::replaceSelection(const QString& replacement)
{
    const QString before = text_;
    text_.replace(selectionStart(), selectionLength(), replacement);
    // The caret and anchor still hold the old selection here, so its start is where the
    // replacement begins.
    moveCaret(selectionStart() + int(replacement.size()), false);
    if (text_ != before)
        dispatch(Event(CHANGE, Bubbles::No));
}

void InputField::moveCaret(int position, bool selecting)
{
    caret_ = position;
    if (!selecting)
        anchor_ = position;
    refresh();
}

void InputField::refresh()
{
    const double room = size_.width() - caretWidth;
    const QString shown = rules_.editable ? text_ : format_.elided(text_, Qt::ElideMiddle, room);
    line_ = std::make_shared<Line>(shown, format_, size_.height(), selectionStart(), selectionLength());
    lineSprite_.setGraphic(line_);
    caretSprite_.setX(std::round(line_->line.cursorToX(caret_)));

    // Scrolls no further than it must to show the caret, and never past the end of the text.
    const double overflow = std::max(std::ceil(line_->line.naturalTextWidth()) - room, 0.0);
    // Keeps the caret within the view. With room for 100, a caret at 130 moves a scroll of 0 to
    // 30; a caret that then goes back to 20 moves it to 20. The field must be at least as wide as
    // the caret, or the limits cross.
    const double scroll = std::clamp(-lineSprite_.x(), caretSprite_.x() - room, caretSprite_.x());
    lineSprite_.setX(rules_.editable ? -std::clamp(scroll, 0.0, overflow) : 0);
    restartBlinking();
}

void InputField::restartBlinking()
{
    // Each refresh starts the interval afresh with the caret shown, so it stays solid during
    // typing. A selection hides it and needs no timer.
    blinking_.reset();
    caretSprite_.setVisible(rules_.editable && stage() && selectionLength() == 0);
    if (!caretSprite_.visible())
        return;
    blinking_ = stage()->clock().every(blinkInterval, [this] {
        caretSprite_.setVisible(!caretSprite_.visible());
        // Off the stage the timer ends itself at its next tick; addedToStage starts a new one.
        if (!stage())
            blinking_.reset();
    });
}

} // namespace voltara
