// The rows of the layout tables. Each control kind has its own small row type
// that holds only what that kind uses, made by the helper of the same name
// (groupBox, label, inputBox, button, ...). A table is an array of ControlRow
// in creation order, turned into widgets by buildTable.
#pragma once

#include <span>
#include <variant>

class QWidget;

namespace tessaril {

class AboutBox;
class BoxTable;
class GroupBox;
class Hyperlink;
class InputBox;
class OpaqueLabel;
class PictureBox;
class PushButton;
class ResultBox;
class TransparentLabel;
class ZoneChart;

enum class TextAlign { Left, Centre, Right };

// "宋体" at a pixel height, or the desktop's GUI font.
struct FontSpec {
    int pixelSize = 16;
    bool bold = false;
    bool guiFont = false;

    friend constexpr bool operator==(const FontSpec&, const FontSpec&) = default;
};

inline constexpr FontSpec kGuiFont{0, false, true};
inline constexpr FontSpec kSong12{12, false, false};
inline constexpr FontSpec kSong14{14, false, false};
inline constexpr FontSpec kSong16{16, false, false};
inline constexpr FontSpec kSong16Bold{16, true, false};
// The number boxes' own, which a box has from the start: bold, large enough
// to read off at arm's length.
inline constexpr FontSpec kNumberFont{20, true, false};

// Click handler of a button; window is the top-level window, in which the
// handler finds its boxes by objectName.
using ClickHandler = void (*)(QWidget& window);

// Place and size in pixels, relative to the parent.
struct Rect {
    int left;
    int top;
    int width;
    int height;
};

// What every row has: the Qt objectName, the enclosing group box (nullptr: the
// page or window the table is built in) and the place.
struct RowBase {
    const char* name;
    const char* parent;
    Rect place;
};

struct GroupBoxRow : RowBase {
    using Widget = GroupBox;
    static constexpr bool kTakesFocus = false;
    const char* title;
    QWidget* create(QWidget& container) const;
};

// Opaque label: one line on the face colour.
struct LabelRow : RowBase {
    using Widget = OpaqueLabel;
    static constexpr bool kTakesFocus = false;
    const char* text;
    TextAlign align;
    FontSpec font;
    QWidget* create(QWidget& container) const;
};

// How a transparent label draws its text.
struct TextLook {
    TextAlign align = TextAlign::Left;
    FontSpec font = kSong16;
    bool wrap = false;  // several lines from the top; otherwise one line, centred vertically
    bool grey = false;  // #808080 instead of black
};

struct TransparentLabelRow : RowBase {
    using Widget = TransparentLabel;
    static constexpr bool kTakesFocus = false;
    const char* text;  // "\r\n" breaks a line
    TextLook look;
    QWidget* create(QWidget& container) const;
};

struct ButtonRow : RowBase {
    using Widget = PushButton;
    static constexpr bool kTakesFocus = true;
    const char* caption;
    FontSpec font;
    ClickHandler onClick;
    // Clicks call onClick with window.
    QWidget* create(QWidget& container, QWidget& window) const;
};

// Number boxes are named for screen readers after the label beside them.
struct InputBoxRow : RowBase {
    using Widget = InputBox;
    static constexpr bool kTakesFocus = true;
    const char* accessibleName;
    FontSpec font = kNumberFont;
    // Typing lets any text through, as for a name; otherwise only a decimal's
    // characters.
    bool takesText = false;
    QWidget* create(QWidget& container) const;
};

struct ResultBoxRow : RowBase {
    using Widget = ResultBox;
    static constexpr bool kTakesFocus = true;
    const char* accessibleName;
    FontSpec font = kNumberFont;
    QWidget* create(QWidget& container) const;
};

struct AboutBoxRow : RowBase {
    using Widget = AboutBox;
    static constexpr bool kTakesFocus = true;
    const char* text;
    const char* accessibleName;
    QWidget* create(QWidget& container) const;
};

struct PictureBoxRow : RowBase {
    using Widget = PictureBox;
    static constexpr bool kTakesFocus = false;
    const char* picturePath;  // a file or Qt resource path
    QWidget* create(QWidget& container) const;
};

struct HyperlinkRow : RowBase {
    using Widget = Hyperlink;
    static constexpr bool kTakesFocus = false;
    const char* text;
    const char* address;  // what a click opens; empty: nothing
    QWidget* create(QWidget& container) const;
};

// The judgement's zones, drawn by its handler.
struct ZoneChartRow : RowBase {
    using Widget = ZoneChart;
    static constexpr bool kTakesFocus = false;
    QWidget* create(QWidget& container) const;
};

// A column's heading above a box table, placed across the table's width.
struct ColumnHead {
    const char* text;
    int left;
    int width;
};

// Rows of boxes under column headings, scrolled when more are shown than fit.
// The boxes are rows of their own, placed in the scrolled area and numbered
// down its left edge; a box's row is its top over rowHeight. At least
// rowsShown rows show, and one more below the last that holds a text, up to
// every row there is.
struct BoxTableRow : RowBase {
    using Widget = BoxTable;
    static constexpr bool kTakesFocus = false;
    std::span<const ColumnHead> heads;
    std::span<const InputBoxRow> inputs;
    std::span<const ResultBoxRow> results;
    int rowHeight;
    int rowsShown;
    QWidget* create(QWidget& container) const;
};

using ControlRow =
    std::variant<GroupBoxRow, LabelRow, TransparentLabelRow, ButtonRow, InputBoxRow, ResultBoxRow,
                 AboutBoxRow, PictureBoxRow, HyperlinkRow, ZoneChartRow, BoxTableRow>;

// The part every row shares, whatever its kind.
constexpr const RowBase& rowBase(const ControlRow& row) {
    return std::visit([](const RowBase& base) -> const RowBase& { return base; }, row);
}

constexpr bool takesFocus(const ControlRow& row) {
    return std::visit([](const auto& kind) { return kind.kTakesFocus; }, row);
}

constexpr GroupBoxRow groupBox(const char* name, const char* parent, Rect place,
                               const char* title) {
    return {{name, parent, place}, title};
}

constexpr LabelRow label(const char* name, const char* parent, Rect place, const char* text,
                         TextAlign align, FontSpec font = kSong16) {
    return {{name, parent, place}, text, align, font};
}

constexpr TransparentLabelRow transparentLabel(const char* name, const char* parent, Rect place,
                                               const char* text, TextLook look) {
    return {{name, parent, place}, text, look};
}

constexpr ButtonRow button(const char* name, const char* parent, Rect place, const char* caption,
                           FontSpec font, ClickHandler onClick) {
    return {{name, parent, place}, caption, font, onClick};
}

constexpr InputBoxRow inputBox(const char* name, const char* parent, Rect place,
                               const char* accessibleName) {
    return {{name, parent, place}, accessibleName};
}

constexpr ResultBoxRow resultBox(const char* name, const char* parent, Rect place,
                                 const char* accessibleName) {
    return {{name, parent, place}, accessibleName};
}

constexpr AboutBoxRow aboutBox(const char* name, const char* parent, Rect place, const char* text,
                               const char* accessibleName) {
    return {{name, parent, place}, text, accessibleName};
}

constexpr PictureBoxRow pictureBox(const char* name, const char* parent, Rect place,
                                   const char* picturePath) {
    return {{name, parent, place}, picturePath};
}

constexpr HyperlinkRow hyperlink(const char* name, const char* parent, Rect place, const char* text,
                                 const char* address) {
    return {{name, parent, place}, text, address};
}

constexpr BoxTableRow boxTable(const char* name, const char* parent, Rect place,
                               std::span<const ColumnHead> heads,
                               std::span<const InputBoxRow> inputs,
                               std::span<const ResultBoxRow> results, int rowHeight,
                               int rowsShown) {
    return {{name, parent, place}, heads, inputs, results, rowHeight, rowsShown};
}

constexpr ZoneChartRow zoneChart(const char* name, const char* parent, Rect place) {
    return {{name, parent, place}};
}

}  // namespace tessaril
