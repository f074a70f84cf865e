/*
 * Checks a static text label. With AutoSize, its width is the caption's advance in its own font
 * plus four, and its height follows the font. From a form file, a fixed label keeps its stored
 * size while an automatic one is resized once read. It also checks that the label paints its
 * parent's colour, that each border style shows in the top-left pixel, that out-of-range enum
 * values fall back, and that it draws differently when disabled. The fixture places the label at
 * (10, 10) on a teal, bevel-less panel; TearDown deletes the form.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/stdctrls/StandardClasses.h"
#include "platform/core/stdctrls/StaticText.h"
#include "tests/support/QtInput.h"

namespace {

class StaticText : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(Application);
        form->SetBounds(40, 40, 300, 200);
        panel = new TPanel(form);
        panel->SetParent(form);
        panel->SetBevelOuter(bvNone);
        panel->SetBounds(0, 0, 200, 100);
        panel->SetColor(clTeal);
        text = new TStaticText(form);
        text->SetParent(panel);
        text->SetLeft(10);
        text->SetTop(10);
    }
    void TearDown() override { delete form; }
    // The expected AutoSize width: the caption's horizontal advance in the label's own font, plus
    // 4.
    int WidthOf(const std::string& caption) const {
        return QFontMetrics(ToQFont(*text->Font())).horizontalAdvance(QString::fromStdString(caption)) + 4;
    }
    TForm* form;
    TPanel* panel;
    TStaticText* text;
};

}  // namespace

TEST_F(StaticText, AutoSizeFitsTheCaptionPlusFourEachWay) {
    // The window's font: a 13-pixel line, so 17 high as the platform's boxes are.
    text->SetCaption("m.");
    EXPECT_EQ(text->Width(), WidthOf("m."));
    EXPECT_EQ(text->Height(), 17);
    text->SetCaption("Shut down:");
    EXPECT_EQ(text->Width(), WidthOf("Shut down:"));
    // With the larger font, the height must exceed 17 + 4 = 21.
    text->Font()->SetHeight(-16);
    EXPECT_EQ(text->Width(), WidthOf("Shut down:")) << "a font change sizes again";
    EXPECT_GT(text->Height(), 17 + 4);
    text->SetAutoSize(false);
    // 48 x 11 at (10, 10) gives the rectangle's right edge at 58 and its bottom at 21.
    text->SetBounds(10, 10, 48, 11);
    text->SetCaption("Event on:");
    EXPECT_EQ(text->BoundsRect(), Rect(10, 10, 58, 21)) << "without AutoSize the size stays";
}

// The fixed label keeps (16, 1) and 48 x 11, so its right edge is 64 and its bottom 12. The
// automatic one keeps its Left, but its stored Width of 15 gives way to the measured width.
TEST_F(StaticText, AFormFileKeepsAFixedSizeAndSizesAnAutomaticOneOnceRead) {
    RegisterStandardClasses();
    delete panel;
    ReadComponentText(form, R"(object Form1: TForm
  object StaticText5: TStaticText
    Left = 16
    Top = 1
    Width = 48
    Height = 11
    AutoSize = False
    Caption = 'Event on:'
    TabOrder = 2
  end
  object StaticText2: TStaticText
    Left = 162
    Top = 25
    Width = 15
    Height = 17
    Caption = 'm.'
    TabOrder = 1
  end
end)");
    auto* fixed = dynamic_cast<TStaticText*>(form->FindComponent("StaticText5"));
    auto* automatic = dynamic_cast<TStaticText*>(form->FindComponent("StaticText2"));
    ASSERT_TRUE(fixed && automatic);
    EXPECT_EQ(fixed->BoundsRect(), Rect(16, 1, 64, 12));
    EXPECT_EQ(automatic->Left(), 162);
    EXPECT_EQ(automatic->Width(), QFontMetrics(ToQFont(*automatic->Font())).horizontalAdvance("m.") + 4);
    EXPECT_EQ(automatic->Height(), 17);
}

TEST_F(StaticText, ItLooksTransparentOnItsParentsColour) {
    text->SetAutoSize(false);
    text->SetBounds(10, 10, 60, 20);
    text->SetCaption("m.");
    form->Show();
    EXPECT_TRUE(text->ParentColor());
    EXPECT_EQ(text->Color(), clTeal);
    // (58, 18) is near the bottom-right of the 60 x 20 label, away from the left-aligned caption,
    // so it shows the background.
    EXPECT_EQ(PixelAt(WidgetOf(text), 58, 18), RgbOf(clTeal));
    panel->SetColor(clOlive);
    EXPECT_EQ(PixelAt(WidgetOf(text), 58, 18), RgbOf(clOlive)) << "and follows the parent's changes";
}

TEST_F(StaticText, BorderStylesAndOutOfRangeValues) {
    struct Case {
        TStaticBorderStyle style;
        TColor corner;
    };
    text->SetAutoSize(false);
    text->SetBounds(10, 10, 40, 20);
    form->Show();
    // The top-left pixel is the parent's teal with no border, the window-frame colour with a
    // single border, and the button-shadow colour when sunken.
    for (const Case& c : {Case{sbsNone, clTeal}, Case{sbsSingle, clWindowFrame}, Case{sbsSunken, clBtnShadow}}) {
        text->SetBorderStyle(c.style);
        EXPECT_EQ(PixelAt(WidgetOf(text), 0, 0), RgbOf(c.corner)) << c.style;
    }
    // 9 is no border style, so it falls back to sbsNone; likewise, alignment -1 falls back to
    // taLeftJustify.
    text->SetBorderStyle(static_cast<TStaticBorderStyle>(9));
    EXPECT_EQ(text->BorderStyle(), sbsNone);
    text->SetAlignment(static_cast<TAlignment>(-1));
    EXPECT_EQ(text->Alignment(), taLeftJustify);
}

TEST_F(StaticText, DisabledTextIsDrawnDifferently) {
    text->SetCaption("h.");
    form->Show();
    // The enabled rendering is kept so the disabled one can be compared with it pixel for pixel.
    const QImage enabled = WidgetOf(text)->grab().toImage();
    text->SetEnabled(false);
    EXPECT_NE(WidgetOf(text)->grab().toImage(), enabled);
}
