// The painted controls on the real Qt peers: sizes measured from text, and what they
// paint, read back from the window's pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/stdctrls/Gauge.h"
#include "platform/core/stdctrls/Image.h"
#include "platform/core/stdctrls/Label.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/stdctrls/Shape.h"
#include "platform/core/stdctrls/SpeedButton.h"
#include "platform/core/stdctrls/StandardClasses.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPeer.h"
#include "tests/support/QtInput.h"

namespace {

using Log = std::vector<std::string>;

// The form's fill colour. A grab that shows it at a pixel means the control left that pixel to its
// parent, as with transparent labels, clear brushes, keyed images and flat buttons at rest.
constexpr TColor kFormColour = RGB(0x20, 0x80, 0x40);

// QColor::rgb() packs an opaque 0xFFRRGGBB value. That matches what QImage::pixel returns for the
// RGB32 grabs, so the two compare directly with EXPECT_EQ.
QRgb Rgb(TColor c) { return ToQColor(c).rgb(); }

// The control as it shows in its parent's window. With PAINTED_SHOTS set to a folder,
// the picture is also saved there for a look.
QImage Grab(TControl* c, const std::string& name) {
    // Pending events are processed first, so bounds, visibility and property changes made since
    // the last step are in effect when the picture is taken.
    Pump();
    // The picture comes from the parent's container, not from the control itself. The rectangle is
    // therefore in parent coordinates (Left, Top), and whatever the parent painted shows through
    // wherever the control drew nothing.
    QWidget* container = QtWidgetPeer::ContainerOf(c->Parent());
    // Converted to RGB32 so every pixel reads back opaque and compares exactly with Rgb() values.
    QImage image = container->grab(QRect(c->Left(), c->Top(), c->Width(), c->Height()))
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
    // Saving happens only when the variable is set; the file is <dir>/<name>.png.
    if (const char* dir = std::getenv("PAINTED_SHOTS"))
        image.save(QString(dir) + "/" + QString::fromStdString(name) + ".png");
    return image;
}

// Bounding box of matching pixels. It starts inverted (left and top at INT_MAX, right and bottom
// at -1), so the first match sets all four edges and no match leaves right at -1.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;  // inclusive
    bool Empty() const { return right < 0; }
    // The sum of opposite edges, which is twice the centre and keeps it whole: Box{6,6,13,13}
    // gives (19,19).
    QPoint Centre2() const { return {left + right, top + bottom}; }  // twice the centre
    // Defaulted equality compares all four edges, so a test against a Box literal checks the exact
    // extent of a colour.
    bool operator==(const Box&) const = default;
};

// gtest uses this to print a mismatching Box, for example "[2,2 .. 5,5]".
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.left << "," << b.top << " .. " << b.right << "," << b.bottom << "]";
}

// Where the pixels of one colour are, within an area.
Box BoxOf(const QImage& image, QRgb colour, QRect area = {}) {
    // A default QRect is null, so leaving out the area means the whole image.
    if (area.isNull()) area = image.rect();
    Box b;
    // QRect::bottom() and right() are inclusive (top + height - 1), so QRect(2, 2, 26, 26) scans
    // pixels 2 to 27 in each direction.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// Counts exact RGB matches in the area. A 6 x 6 glyph square, for example, counts 36.
int Count(const QImage& image, QRgb colour, QRect area = {}) {
    if (area.isNull()) area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// Pixels close to a colour: text is drawn smoothed, so its ink is rarely exact.
int CountNear(const QImage& image, QRgb colour, QRect area = {}) {
    // Like Count, a null area means the whole image.
    if (area.isNull()) area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Every channel must lie within 39 of the target. A pixel of (30, 30, 30) counts as
            // near black; (40, 0, 0) does not.
            n += std::abs(qRed(p) - qRed(colour)) < 40 && std::abs(qGreen(p) - qGreen(colour)) < 40 &&
                 std::abs(qBlue(p) - qBlue(colour)) < 40;
        }
    return n;
}

// The height of one line of text as Qt lays it out.
int LineHeight(const TFont& font) {
    // The text is laid out in a huge rectangle with no flags, so nothing wraps or clips. This is
    // the same measure the auto-size test uses, so a one-line label's Height should equal it.
    return QFontMetrics(ToQFont(font)).boundingRect(QRect(0, 0, 100000, 100000), 0, "X").height();
}

// Encodes the image as PNG into an in-memory QByteArray through a QBuffer. The bytes are what
// TImage::Picture()->SetData and Glyph()->LoadFromData take.
std::vector<std::uint8_t> Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// A picture of one background colour with coloured squares on it.
QImage Picture(int w, int h, QColor background, std::vector<std::pair<QRect, QColor>> squares = {}) {
    // RGB32 makes the fill and square colours exact. Squares are painted in list order, so a later
    // one covers an earlier one where they overlap.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);
    for (const auto& [r, c] : squares) p.fillRect(r, c);
    return image;
}

class Painted : public ::testing::Test {
protected:
    // Each test gets a fresh 420 x 320 form at (40, 40), filled with kFormColour so it is easy to
    // tell from anything a control paints.
    void SetUp() override {
        form = new TForm(nullptr);
        form->SetBounds(40, 40, 420, 320);
        form->SetColor(kFormColour);
    }
    void TearDown() override {
        // The Application's hover and capture are cleared before the form and its controls are
        // deleted. Tests such as the mouse-enter one leave hover set on one of them.
        Application->MouseOver(nullptr);
        Application->SetCaptureControl(nullptr);
        delete form;
    }
    template <class T>
    T* Add(int left, int top, int width, int height, TWinControl* parent = nullptr) {
        // The form owns every control made here, so deleting it in TearDown frees them too. The
        // parent, which decides where the control shows and what the bounds are relative to,
        // defaults to the form.
        auto* c = new T(form);
        c->SetParent(parent ? parent : form);
        c->SetBounds(left, top, width, height);
        return c;
    }
    // Showing and then pumping makes the window and its peers exist before a test measures sizes
    // or grabs pixels.
    void Show() {
        form->Show();
        Pump();
    }
    TForm* form = nullptr;
};

// ---- label ----

struct AutoSizeCase {
    const char* caption;
    bool showAccelChar;
    // The caption after accelerator handling. Qt measures this text to give the expected size.
    const char* shown;  // the text as it appears
};

TEST_F(Painted, AnAutoSizedLabelTakesTheSizeOfItsTextAsShown) {
    Show();
    // "&File" loses its marker, "A&&B" becomes one ampersand, "A&B" stays as written when
    // ShowAccelChar is off, an empty caption is measured as a single space, and the newline gives
    // two lines.
    const AutoSizeCase cases[] = {
        {"Hello", true, "Hello"}, {"&File", true, "File"}, {"A&&B", true, "A&B"},
        {"A&B", false, "A&B"},    {"", true, " "},         {"Two\nlines", true, "Two\nlines"},
    };
    for (const AutoSizeCase& c : cases) {
        SCOPED_TRACE(c.caption);
        // Each label starts at 5 x 5 with AutoSize off, so setting the caption does not resize it.
        // Only turning AutoSize back on must bring it to the text's size.
        auto* label = Add<TLabel>(10, 10, 5, 5);
        label->SetAutoSize(false);
        label->SetShowAccelChar(c.showAccelChar);
        label->SetCaption(c.caption);
        label->SetAutoSize(true);
        const QFontMetrics fm(ToQFont(*label->Font()));
        const QRect expected = fm.boundingRect(QRect(0, 0, 100000, 100000), 0, QString(c.shown));
        EXPECT_EQ(label->Width(), expected.width());
        EXPECT_EQ(label->Height(), expected.height());
        // The peer widget must match too, not just the control's own Width and Height.
        EXPECT_EQ(WidgetOf(label)->size(), QSize(label->Width(), label->Height()));
        delete label;
    }
}

TEST_F(Painted, ALabelFollowsItsFontAndARightJustifiedOneKeepsItsRightEdge) {
    auto* label = Add<TLabel>(100, 10, 80, 20);
    label->SetAlignment(taRightJustify);
    Show();
    // The caption is set after Show, so resizing happens on a live peer.
    label->SetCaption("Remaining");
    const int right = label->Left() + label->Width();
    const int small = label->Width();
    // A bigger font must widen the label. Being right-justified, it grows leftward: its left edge
    // moves and its right edge stays.
    label->Font()->SetHeight(-24);
    EXPECT_GT(label->Width(), small);
    EXPECT_EQ(label->Left() + label->Width(), right);
    EXPECT_EQ(label->Height(), LineHeight(*label->Font()));
    // With AutoSize off, the shorter caption "R" leaves the width from the large font.
    label->SetAutoSize(false);
    label->SetCaption("R");
    EXPECT_GT(label->Width(), small) << "without AutoSize the size stays";
}

TEST_F(Painted, AWrappedLabelKeepsItsWidthAndGrowsInHeight) {
    auto* label = Add<TLabel>(10, 10, 60, 10);
    Show();
    // With WordWrap the width is held at 60 and the height grows to fit the wrapped lines. At
    // least three lines are expected for this text at that width.
    label->SetWordWrap(true);
    label->SetCaption("one two three four five six seven");
    const int line = LineHeight(*label->Font());
    EXPECT_EQ(label->Width(), 60);
    EXPECT_GE(label->Height(), 3 * line);
    // Changing the width lays the text out again, so the height shrinks back to a single line.
    label->SetWidth(1000);
    EXPECT_EQ(label->Height(), line) << "wider, the text fits on one line";
}

TEST_F(Painted, ALabelReadFromAFormFileSizesItselfToItsTextOnceLoaded) {
    // Registering the standard classes lets the reader create TLabel objects from the class names
    // in the text.
    RegisterStandardClasses();
    // L1 keeps the default AutoSize, so its stored 200 x 40 gives way to the size of "Hi" once
    // loading is done. L2, with AutoSize False, keeps 200 x 40.
    ReadComponentText(form,
                      "object F: TForm\n"
                      "  object L1: TLabel\n    Left = 8\n    Top = 8\n    Width = 200\n    Height = 40\n"
                      "    Caption = 'Hi'\n  end\n"
                      "  object L2: TLabel\n    Left = 8\n    Top = 60\n    Width = 200\n    Height = 40\n"
                      "    AutoSize = False\n    Caption = 'Hi'\n  end\n"
                      "end\n");
    auto* l1 = dynamic_cast<TLabel*>(form->FindComponent("L1"));
    auto* l2 = dynamic_cast<TLabel*>(form->FindComponent("L2"));
    ASSERT_TRUE(l1 && l2);
    const QFontMetrics fm(ToQFont(*l1->Font()));
    EXPECT_EQ(l1->Width(), fm.horizontalAdvance("Hi"));
    EXPECT_EQ(l1->Height(), LineHeight(*l1->Font()));
    EXPECT_EQ(l2->Width(), 200);
    EXPECT_EQ(l2->Height(), 40);
}

TEST_F(Painted, ALabelFillsWithItsColourUnlessTransparent) {
    auto* opaque = Add<TLabel>(10, 10, 60, 20);
    auto* clear = Add<TLabel>(10, 40, 60, 20);
    for (TLabel* l : {opaque, clear}) {
        // AutoSize is off so both labels stay 60 x 20. The corner pixel (59, 19) is then well
        // clear of the text "Ab" drawn at the top left.
        l->SetAutoSize(false);
        l->SetCaption("Ab");
        l->Font()->SetColor(clBlack);
    }
    opaque->SetColor(clYellow);
    clear->SetColor(clYellow);
    clear->SetTransparent(true);
    Show();
    const QImage a = Grab(opaque, "label_opaque"), b = Grab(clear, "label_transparent");
    // The opaque label fills its whole rectangle with its colour. The transparent one leaves the
    // form's colour at the same pixel, though both still draw their text.
    EXPECT_EQ(a.pixel(59, 19), Rgb(clYellow));
    EXPECT_EQ(b.pixel(59, 19), Rgb(kFormColour));
    EXPECT_GT(CountNear(a, Rgb(clBlack)), 10);
    EXPECT_GT(CountNear(b, Rgb(clBlack)), 10);
}

TEST_F(Painted, ADisabledLabelDrawsItsTextEmbossed) {
    auto* label = Add<TLabel>(10, 10, 60, 24);
    label->Font()->SetColor(clBlack);
    label->SetCaption("Wm");
    label->SetEnabled(false);
    Show();
    const QImage image = Grab(label, "label_disabled");
    // A disabled caption has no ink in the font colour. It is drawn in shadow and highlight
    // colours instead, so both must show.
    EXPECT_EQ(CountNear(image, Rgb(clBlack)), 0);
    EXPECT_GT(CountNear(image, Rgb(clBtnShadow)), 10);
    EXPECT_GT(CountNear(image, Rgb(clBtnHighlight)), 10);
}

TEST_F(Painted, ADoubleAmpersandIsOneLiteralAmpersandAndASingleOneUnderlines) {
    auto* doubled = Add<TLabel>(10, 10, 80, 20);
    auto* literal = Add<TLabel>(10, 40, 80, 20);
    auto* marked = Add<TLabel>(10, 70, 80, 20);
    auto* plain = Add<TLabel>(10, 100, 80, 20);
    // AutoSize off gives all four labels the same 80 x 20 area, so their pictures can be compared
    // pixel for pixel.
    for (TLabel* l : {doubled, literal, marked, plain}) l->SetAutoSize(false);
    doubled->SetCaption("A&&B");
    literal->SetShowAccelChar(false);
    literal->SetCaption("A&B");
    marked->SetCaption("&AB");
    plain->SetCaption("AB");
    Show();
    // "A&&B" with accelerators on must look exactly like "A&B" with them off.
    EXPECT_EQ(Grab(doubled, "label_doubled_amp"), Grab(literal, "label_literal_amp"));
    const QImage m = Grab(marked, "label_accel"), p = Grab(plain, "label_plain");
    const QRgb ink = Rgb(marked->Font()->Color());
    // "&AB" and "AB" draw the same letters. The marked one needs more than 3 extra ink pixels,
    // which is the underline under A.
    EXPECT_GT(CountNear(m, ink), CountNear(p, ink) + 3) << "the underline adds ink";
}

// ---- shape ----

struct ShapeCase {
    TShapeType type;
    // Inclusive pixel extent of the outline: squares and circles take the shorter side, 30,
    // centred across the 40, starting at (40 - 30) / 2 = 5.
    QRect figure;        // where the figure lies in a 40 x 30 shape
    bool squareCorners;  // whether the figure's corners are drawn
};

// Counts every Paint call before painting as usual, so a test can tell whether a change caused a
// repaint.
class CountingShape : public TShape {
public:
    using TShape::TShape;
    int paints = 0;

protected:
    void Paint() override {
        ++paints;
        TShape::Paint();
    }
};

TEST_F(Painted, EachShapeLiesExactlyInsideItsBoundsOrItsCentredSquare) {
    const ShapeCase cases[] = {
        {stRectangle, QRect(0, 0, 40, 30), true},  {stSquare, QRect(5, 0, 30, 30), true},
        {stRoundRect, QRect(0, 0, 40, 30), false}, {stRoundSquare, QRect(5, 0, 30, 30), false},
        {stEllipse, QRect(0, 0, 40, 30), false},   {stCircle, QRect(5, 0, 30, 30), false},
    };
    std::vector<TShape*> shapes;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Shapes sit 50 pixels apart, so each 40 x 30 grab holds only its own shape.
        auto* s = Add<TShape>(10 + 50 * static_cast<int>(i), 10, 40, 30);
        s->SetShape(cases[i].type);
        s->Pen()->SetColor(clRed);
        s->Brush()->SetColor(clBlue);
        shapes.push_back(s);
    }
    Show();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const ShapeCase& c = cases[i];
        SCOPED_TRACE(ShapeTypeIdents().ToIdent(c.type).value_or("?"));
        const QImage image = Grab(shapes[i], "shape_" + ShapeTypeIdents().ToIdent(c.type).value_or("?"));
        const QRect f = c.figure;
        // The red pen's extent must be exactly the figure. For stRectangle that is Box{0, 0, 39,
        // 29}, and for stSquare Box{5, 0, 34, 29}.
        EXPECT_EQ(BoxOf(image, Rgb(clRed)), (Box{f.left(), f.top(), f.right(), f.bottom()}));
        EXPECT_EQ(image.pixel(f.center()), Rgb(clBlue));
        // Only rectangles and squares put pen ink on the figure's corner pixels; rounded and
        // elliptic outlines leave them.
        EXPECT_EQ(image.pixel(f.topLeft()) == Rgb(clRed), c.squareCorners);
        EXPECT_EQ(image.pixel(f.bottomRight()) == Rgb(clRed), c.squareCorners);
        // The centred square leaves a strip at the left. Column 0 at mid height must show the
        // form.
        if (f.left() > 0) {
            EXPECT_EQ(image.pixel(0, 15), Rgb(kFormColour)) << "beside the square: the parent";
        }
    }
}

TEST_F(Painted, AClearBrushLeavesTheInsideToTheParentAndAWidePenStaysInside) {
    auto* frame = Add<TShape>(10, 10, 40, 30);
    // With a clear brush, only the outline is drawn: the corners get the pen colour while (1, 1)
    // just inside shows the form.
    frame->Brush()->SetStyle(bsClear);
    frame->Pen()->SetColor(clBtnShadow);
    auto* thick = Add<TShape>(60, 10, 40, 30);
    thick->Pen()->SetWidth(3);
    thick->Pen()->SetColor(clRed);
    Show();
    const QImage a = Grab(frame, "shape_clear_brush"), b = Grab(thick, "shape_thick_pen");
    EXPECT_EQ(a.pixel(0, 0), Rgb(clBtnShadow));
    EXPECT_EQ(a.pixel(39, 29), Rgb(clBtnShadow));
    EXPECT_EQ(a.pixel(1, 1), Rgb(kFormColour));
    // A 3-pixel pen keeps all its ink within the 40 x 30 bounds. Rows 0 to 2 at x = 20 are pen,
    // and row 3 is the fill.
    EXPECT_EQ(BoxOf(b, Rgb(clRed)), (Box{0, 0, 39, 29}));
    for (int d = 0; d < 3; ++d) EXPECT_EQ(b.pixel(20, d), Rgb(clRed)) << "row " << d;
    EXPECT_EQ(b.pixel(20, 3), Rgb(clWhite)) << "the default brush";
}

TEST_F(Painted, PenBrushAndShapeChangesRepaintAndAnUnchangedWriteDoesNot) {
    auto* s = Add<CountingShape>(10, 10, 40, 30);
    Show();
    // The first Pump settles any paint already pending, so only a paint caused by the change
    // counts. The second Pump lets that repaint happen.
    auto changed = [&](const std::function<void()>& change) {
        Pump();
        const int before = s->paints;
        change();
        Pump();
        return s->paints > before;
    };
    EXPECT_TRUE(changed([&] { s->Pen()->SetColor(clRed); }));
    EXPECT_TRUE(changed([&] { s->Brush()->SetStyle(bsClear); }));
    EXPECT_TRUE(changed([&] { s->SetShape(stCircle); }));
    TPen pen;
    pen.SetWidth(2);
    // After SetPen the shape's pen has width 2. Writing 2 again to its width is therefore no
    // change and must not repaint, nor must setting the same shape twice.
    EXPECT_TRUE(changed([&] { s->SetPen(&pen); }));
    EXPECT_FALSE(changed([&] { s->Pen()->SetWidth(2); }));
    EXPECT_FALSE(changed([&] { s->SetShape(stCircle); }));
}

// ---- image ----

TEST_F(Painted, ATransparentImageKeysOutItsBottomLeftColour) {
    // An 8 x 8 red picture with a blue 4 x 4 square at pixels 2 to 5. Its bottom-left pixel is
    // red.
    const auto png = Png(Picture(8, 8, Qt::red, {{QRect(2, 2, 4, 4), Qt::blue}}));
    auto* keyed = Add<TImage>(10, 10, 8, 8);
    auto* opaque = Add<TImage>(30, 10, 8, 8);
    keyed->Picture()->SetData(png);
    keyed->SetTransparent(true);
    opaque->Picture()->SetData(png);
    Show();
    const QImage a = Grab(keyed, "image_transparent"), b = Grab(opaque, "image_opaque");
    // Keyed on red, the picture's 64 - 16 = 48 red pixels show the form, and only the blue square
    // remains drawn.
    EXPECT_EQ(Count(a, Rgb(clRed)), 0);
    EXPECT_EQ(Count(a, Rgb(kFormColour)), 64 - 16);
    EXPECT_EQ(BoxOf(a, Rgb(clBlue)), (Box{2, 2, 5, 5}));
    EXPECT_EQ(Count(b, Rgb(clRed)), 64 - 16);
    keyed->SetTransparent(false);
    EXPECT_EQ(Count(Grab(keyed, "image_transparent_off"), Rgb(clRed)), 64 - 16) << "switching back repaints";
}

TEST_F(Painted, AnImageDrawsAtTheCornerCentredOrStretched) {
    // Here the blue square fills the lower-right quarter, pixels 4 to 7, so red still spans the
    // full 8 x 8 extent.
    const auto png = Png(Picture(8, 8, Qt::red, {{QRect(4, 4, 4, 4), Qt::blue}}));
    auto* corner = Add<TImage>(10, 10, 20, 20);
    auto* centred = Add<TImage>(40, 10, 20, 20);
    auto* stretched = Add<TImage>(70, 10, 40, 40);
    for (TImage* i : {corner, centred, stretched}) i->Picture()->SetData(png);
    centred->SetCenter(true);
    stretched->SetStretch(true);
    stretched->SetCenter(true);  // no matter when stretched
    Show();
    EXPECT_EQ(BoxOf(Grab(corner, "image_corner"), Rgb(clRed)), (Box{0, 0, 7, 7}));
    // Centred in 20 x 20: (20 - 8) / 2 = 6, so red spans 6 to 13.
    EXPECT_EQ(BoxOf(Grab(centred, "image_centred"), Rgb(clRed)), (Box{6, 6, 13, 13}));
    const QImage s = Grab(stretched, "image_stretched");
    // Stretched to 40 x 40 the scale is 5. Red covers the whole control, and blue starts at 4 × 5
    // = 20.
    EXPECT_EQ(BoxOf(s, Rgb(clRed)), (Box{0, 0, 39, 39}));
    EXPECT_EQ(BoxOf(s, Rgb(clBlue)), (Box{20, 20, 39, 39}));
}

// ---- speed button ----

class TProbeButton : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    // Makes the protected MouseInControl state readable from the test.
    bool Inside() const { return MouseInControl(); }
};

// Notes each child's enter notification with the child's look at that moment.
class TRecordingPanel : public TPanel {
public:
    using TPanel::TPanel;
    Log log;
    // Called from Dispatch for each enter or leave notice, so it must be set before the mouse
    // first moves over a child.
    std::function<std::string(TControl*)> describe;
    void Dispatch(void* message) override {
        // For these two messages, LParam carries the child the mouse entered or left. The
        // description is recorded before TPanel handles the message.
        auto* m = static_cast<TMessage*>(message);
        if (m->Msg == CM_MOUSEENTER || m->Msg == CM_MOUSELEAVE)
            log.push_back((m->Msg == CM_MOUSEENTER ? "enter: " : "leave: ") +
                          describe(reinterpret_cast<TControl*>(m->LParam)));
        TPanel::Dispatch(message);
    }
};

TEST_F(Painted, OnMouseEnterTheParentHearsBeforeTheFlatButtonRaises) {
    auto* panel = Add<TRecordingPanel>(10, 10, 200, 60);
    panel->SetColor(kFormColour);
    panel->SetBevelOuter(bvNone);
    auto* button = Add<TProbeButton>(10, 10, 40, 30, panel);
    auto* away = Add<TPanel>(10, 100, 40, 30);
    button->SetFlat(true);
    // The look is taken at the moment the panel hears the notice. The top-left pixel in the
    // highlight colour means the button is drawn raised.
    panel->describe = [&](TControl* c) {
        if (c != button) return std::string("another control");
        const QImage look = Grab(button, "speed_during_notification");
        return std::string(button->Inside() ? "inside, " : "outside, ") +
               (look.pixel(0, 0) == Rgb(clBtnHighlight) ? "raised" : "flat");
    };
    Show();
    Application->MouseOver(button);
    const QImage raised = Grab(button, "speed_flat_hover");
    Application->MouseOver(away);
    const QImage rest = Grab(button, "speed_flat_rest");
    // On entering, the button is still outside and flat when its parent hears. On leaving, it is
    // still inside and raised. So the parent is told before the button changes.
    EXPECT_EQ(panel->log, (Log{"enter: outside, flat", "leave: inside, raised"}));
    EXPECT_EQ(raised.pixel(0, 0), Rgb(clBtnHighlight));
    EXPECT_EQ(raised.pixel(39, 29), Rgb(clBtnShadow));
    EXPECT_EQ(raised.pixel(20, 15), Rgb(kFormColour)) << "transparent: the face stays the parent's";
    // At rest a flat button paints nothing of its own: all 40 × 30 = 1200 pixels are the form's.
    EXPECT_EQ(Count(rest, Rgb(kFormColour)), 40 * 30);
}

struct LookCase {
    const char* name;
    bool flat, enabled, hover, down;
    TColor topLeft, bottomRight, face;
};

TEST_F(Painted, SpeedButtonLooks) {
    const TColor stays = RGB(0xDF, 0xDF, 0xDF);  // half way from the face to the highlight
    // Each case gives the expected top-left, bottom-right and centre pixels. A flat button that is
    // down keeps its sunken frame without hover, and a disabled flat one shows no frame even under
    // hover.
    const LookCase cases[] = {
        {"raised", false, true, false, false, clBtnHighlight, cl3DDkShadow, clBtnFace},
        {"raised_down", false, true, false, true, cl3DDkShadow, clBtnHighlight, stays},
        {"flat_rest", true, true, false, false, kFormColour, kFormColour, kFormColour},
        {"flat_hover", true, true, true, false, clBtnHighlight, clBtnShadow, kFormColour},
        {"flat_disabled_hover", true, false, true, false, kFormColour, kFormColour, kFormColour},
        {"flat_down", true, true, false, true, clBtnShadow, clBtnHighlight, stays},
        {"flat_down_hover", true, true, true, true, clBtnShadow, clBtnHighlight, kFormColour},
    };
    std::vector<TSpeedButton*> buttons;
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto* b = Add<TSpeedButton>(10 + 45 * static_cast<int>(i), 10, 40, 30);
        b->SetFlat(cases[i].flat);
        // Each button gets its own non-zero group, so the Down set here holds and no button's Down
        // releases another's.
        b->SetGroupIndex(static_cast<int>(i) + 1);
        b->SetDown(cases[i].down);
        b->SetEnabled(cases[i].enabled);
        buttons.push_back(b);
    }
    Show();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const LookCase& c = cases[i];
        SCOPED_TRACE(c.name);
        // Hover is produced by sending the enter notice directly, not by moving a pointer.
        if (c.hover) buttons[i]->Perform(CM_MOUSEENTER, 0, 0);
        const QImage image = Grab(buttons[i], std::string("speed_") + c.name);
        EXPECT_EQ(image.pixel(0, 0), Rgb(c.topLeft));
        EXPECT_EQ(image.pixel(39, 29), Rgb(c.bottomRight));
        EXPECT_EQ(image.pixel(20, 15), Rgb(c.face));
    }
}

TEST_F(Painted, RealMouseInputTogglesThenClicksAndADisabledButtonIgnoresIt) {
    auto* a = Add<TSpeedButton>(10, 10, 40, 30);
    auto* b = Add<TSpeedButton>(60, 10, 40, 30);
    // a and b share group 1, so one going down releases the other. The log records the Down state
    // each handler sees when it runs.
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);
    Log log;
    for (TSpeedButton* s : {a, b})
        s->OnClick = TNotifyEvent([&, s](TObject*) {
            log.push_back(std::string(s == a ? "a" : "b") + (a->Down() ? " a-down" : "") +
                          (b->Down() ? " b-down" : ""));
        });
    Show();
    // Sends a left press and release straight to the control's widget at a local point. The global
    // position is mapped from it.
    auto click = [](TControl* c, int x, int y) {
        QWidget* w = WidgetOf(c);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    };
    click(a, 5, 5);
    click(b, 5, 5);
    b->SetEnabled(false);
    click(b, 5, 5);
    // The release at y = 40 is outside the 30-pixel-high button, so a gets no click and b stays
    // down.
    click(a, 5, 40);  // released below the button
    // The clicks on a and then b each log once, with Down already updated. The click on disabled b
    // and the click released off a add nothing.
    EXPECT_EQ(log, (Log{"a a-down", "b b-down"}));
    EXPECT_TRUE(b->Down());
}

// A glyph strip: each picture a square of its own colour on an olive background.
std::vector<std::uint8_t> GlyphStrip(std::vector<QColor> squares) {
    const int n = static_cast<int>(squares.size());
    std::vector<std::pair<QRect, QColor>> parts;
    for (int i = 0; i < n; ++i) parts.push_back({QRect(16 * i + 5, 5, 6, 6), squares[static_cast<size_t>(i)]});
    return Png(Picture(16 * n, 16, QColor(0x80, 0x80, 0x00), parts));
}

TEST_F(Painted, TheGlyphStripGivesEachStateItsPicture) {
    struct {
        const char* name;
        std::vector<QColor> strip;
        bool enabled, down;
        TColor expected;  // the colour of the square shown; clNone: the greyed first one
    } cases[] = {
        {"up", {Qt::black}, true, false, clBlack},
        {"disabled_from_one", {Qt::black}, false, false, clNone},
        {"disabled_from_two", {Qt::black, Qt::red}, false, false, clRed},
        {"down_from_two", {Qt::black, Qt::red}, true, true, clBlack},
        {"down_from_four", {Qt::black, Qt::red, Qt::blue, Qt::yellow}, true, true, clYellow},
    };
    std::vector<TSpeedButton*> buttons;
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto* b = Add<TSpeedButton>(10 + 35 * static_cast<int>(i), 10, 30, 30);
        b->Glyph()->LoadFromData(GlyphStrip(cases[i].strip));
        b->SetGroupIndex(1 + static_cast<int>(i));
        b->SetDown(cases[i].down);
        b->SetEnabled(cases[i].enabled);
        buttons.push_back(b);
    }
    Show();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const QImage image = Grab(buttons[i], std::string("glyph_") + cases[i].name);
        EXPECT_EQ(Count(image, qRgb(0x80, 0x80, 0x00)), 0) << "the background colour is keyed out";
        if (cases[i].expected == clNone) {
            // The area 2 to 27 leaves out the button's frame. A greyed square is redrawn in the
            // shadow colour, all 36 pixels, with highlight beside it.
            EXPECT_EQ(Count(image, Rgb(clBlack), QRect(2, 2, 26, 26)), 0);
            EXPECT_EQ(Count(image, Rgb(clBtnShadow), QRect(2, 2, 26, 26)), 36) << "the square in shadow";
            EXPECT_GT(Count(image, Rgb(clBtnHighlight), QRect(2, 2, 26, 26)), 0) << "and its highlight";
        } else {
            EXPECT_EQ(Count(image, Rgb(cases[i].expected), QRect(2, 2, 26, 26)), 36);
        }
    }
}

TEST_F(Painted, LayoutPutsTheGlyphOnItsSideOfTheCaptionAndPressingShiftsBoth) {
    const TButtonLayout layouts[] = {blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom};
    std::vector<TSpeedButton*> buttons;
    for (TButtonLayout layout : layouts) {
        // buttons is indexed by each layout's value, so the list above must hold them in value
        // order starting from 0.
        auto* b = Add<TSpeedButton>(10 + 90 * static_cast<int>(layout), 10, 80, 60);
        b->Glyph()->LoadFromData(GlyphStrip({Qt::red}));
        b->SetCaption("Go");
        b->Font()->SetColor(clBlack);
        b->SetLayout(layout);
        b->SetGroupIndex(1 + static_cast<int>(layout));
        buttons.push_back(b);
    }
    Show();
    for (TButtonLayout layout : layouts) {
        SCOPED_TRACE(ButtonLayoutIdents().ToIdent(layout).value_or("?"));
        TSpeedButton* b = buttons[static_cast<size_t>(layout)];
        const QImage up = Grab(b, "layout_" + ButtonLayoutIdents().ToIdent(layout).value_or("?"));
        // Pixels 2 to 77 by 2 to 57: the button without its 2-pixel frame.
        const QRect inside(2, 2, 76, 56);
        const Box glyph = BoxOf(up, Rgb(clRed), inside), text = BoxOf(up, Rgb(clBlack), inside);
        ASSERT_FALSE(glyph.Empty());
        ASSERT_FALSE(text.Empty());
        switch (layout) {
            case blGlyphLeft: EXPECT_LT(glyph.right, text.left); break;
            case blGlyphRight: EXPECT_GT(glyph.left, text.right); break;
            case blGlyphTop: EXPECT_LT(glyph.bottom, text.top); break;
            case blGlyphBottom: EXPECT_GT(glyph.top, text.bottom); break;
        }
        // Centred together: the pair's middle is the button's middle, give or take a pixel.
        const int lo = layout <= blGlyphRight ? std::min(glyph.left, text.left) : std::min(glyph.top, text.top);
        const int hi = layout <= blGlyphRight ? std::max(glyph.right, text.right) : std::max(glyph.bottom, text.bottom);
        // lo + hi is twice the pair's centre. The button's own is 0 + 79 across its 80-pixel width
        // or 0 + 59 down its 60-pixel height, so 3 allows 1.5 pixels.
        EXPECT_NEAR(lo + hi, layout <= blGlyphRight ? 79 : 59, 3);
        b->SetDown(true);
        const QImage down = Grab(b, "layout_down_" + ButtonLayoutIdents().ToIdent(layout).value_or("?"));
        // Pressing moves the glyph exactly one pixel right and one pixel down.
        EXPECT_EQ(BoxOf(down, Rgb(clRed), inside),
                  (Box{glyph.left + 1, glyph.top + 1, glyph.right + 1, glyph.bottom + 1}));
    }
}

// ---- gauge ----

TEST_F(Painted, TheGaugeFillsItsShareAndWritesThePercentageInTwoTones) {
    struct {
        const char* name;
        int progress;
        TColor fore, back, font;
    } cases[] = {
        {"half", 50, clBlack, clWhite, clBlack},
        {"colours", 50, clBlue, clYellow, clRed},
        {"none", 0, clBlack, clWhite, clBlack},
        {"full", 100, clNavy, clWhite, clBlack},
    };
    std::vector<TCGauge*> gauges;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A 102 x 24 gauge has a 1-pixel border, so each percent of progress is one pixel of the
        // 100-pixel inside.
        auto* g = Add<TCGauge>(10, 10 + 30 * static_cast<int>(i), 102, 24);
        g->SetForeColor(cases[i].fore);
        g->SetBackColor(cases[i].back);
        g->Font()->SetColor(cases[i].font);
        g->Font()->SetHeight(-14);
        g->SetProgress(cases[i].progress);
        gauges.push_back(g);
    }
    Show();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const QImage image = Grab(gauges[i], std::string("gauge_") + c.name);
        EXPECT_EQ(image.pixel(0, 0), Rgb(clBlack)) << "the single border";
        EXPECT_EQ(image.pixel(101, 23), Rgb(clBlack));
        const int split = 1 + c.progress;  // the inside is 100 pixels wide
        // For 50 percent, split is 51: the filled part covers columns 1 to 50 and the empty part
        // columns 51 to 100. At 0 or 100 percent, one of the two parts has zero width and is
        // skipped.
        const QRect filled(1, 1, split - 1, 22), empty(split, 1, 101 - split, 22);
        if (filled.width() > 0) {
            EXPECT_EQ(image.pixel(2, 2), Rgb(c.fore));
            EXPECT_EQ(image.pixel(split - 1, 22), Rgb(c.fore));
            EXPECT_GT(Count(image, Rgb(c.back), filled), 0) << "text in the back colour over the bar";
            // Over the bar the text is in the back colour, so ink in the font colour appears there
            // only when it equals the bar's own colour. It does not in the "colours" case.
            EXPECT_EQ(Count(image, Rgb(c.font), filled) > 0, c.font == c.fore) << "no text in the font colour there";
        }
        if (empty.width() > 0) {
            EXPECT_EQ(image.pixel(100, 2), Rgb(c.back));
            EXPECT_EQ(image.pixel(split, 22), Rgb(c.back));
            EXPECT_GT(Count(image, Rgb(c.font), empty), 0) << "text in the font colour over the rest";
        }
    }
}

TEST_F(Painted, AVerticalGaugeFillsFromTheBottomAndBorderStyleNoneHasNoFrame) {
    auto* g = Add<TCGauge>(10, 10, 30, 102);
    g->SetKind(gkVerticalBar);
    g->SetBorderStyle(bsNone);
    g->SetShowText(false);
    g->SetProgress(25);
    Show();
    const QImage image = Grab(g, "gauge_vertical");
    // Without a border the bar spans the full 30-pixel width and fills upward from row 101. With
    // 25 rows filled, it reaches up to row 102 - 25 = 77.
    EXPECT_EQ(BoxOf(image, Rgb(clBlack)), (Box{0, 102 - 25, 29, 101}));
    // The top-left pixel is plain back colour, so no frame is drawn.
    EXPECT_EQ(image.pixel(0, 0), Rgb(clWhite));
}

TEST_F(Painted, AGaugeSetWhileItsWindowIsHiddenShowsItsValueWhenShownAgain) {
    auto* g = Add<TCGauge>(10, 10, 102, 24);
    g->SetShowText(false);
    g->SetProgress(10);
    Show();
    form->Hide();
    // The value changes while the form is hidden, so the next paint after showing again must use
    // 60, not the 10 painted before.
    g->SetProgress(60);  // not painted now: nothing shows it
    Pump();
    form->Show();
    const QImage image = Grab(g, "gauge_after_hiding");
    // Inside the border, the bar covers columns 1 to 60 for 60 percent of the 100-pixel inside.
    EXPECT_EQ(BoxOf(image, Rgb(clBlack), QRect(1, 1, 100, 22)), (Box{1, 1, 60, 22}));
}

}  // namespace
