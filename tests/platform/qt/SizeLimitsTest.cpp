#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include <QWidget>
#include <climits>

#include "platform/core/classes/FormReader.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/stdctrls/StandardClasses.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPeer.h"
#include "tests/support/QtInput.h"

TEST(SizeLimits, FontHeightsOfAnySizeGiveAPixelSizeQtCanDraw) {
    struct Case {
        int height, pixels;
    };
    for (const Case& c :
         {Case{-11, 11}, Case{15, 12}, Case{0, 1}, Case{INT_MIN, 32767}, Case{INT_MAX, 32767}, Case{-40000, 32767}}) {
        TFont font;
        font.SetHeight(c.height);
        EXPECT_EQ(ToQFont(font).pixelSize(), c.pixels) << c.height;
    }
    TFont font;
    font.SetHeight(INT_MIN);
    EXPECT_EQ(font.Size(), 1610612736) << "the point size of the largest character height";
    font.SetSize(INT_MAX);
    EXPECT_EQ(font.Height(), INT_MIN) << "the character height of the largest point size";
}

TEST(SizeLimits, RectanglesAndGeometryStayWithinQtsRange) {
    EXPECT_EQ(ToQRect({10, 20, 110, 70}), QRect(10, 20, 100, 50));
    EXPECT_EQ(ToQRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}),
              QRect(-QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX, 2 * QWIDGETSIZE_MAX, 2 * QWIDGETSIZE_MAX));
    EXPECT_TRUE(ToQRect({10, 10, 5, 5}).isEmpty()) << "inverted";
    EXPECT_EQ(ToQGeometry(INT_MAX, INT_MIN, INT_MAX, -5), QRect(QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX, 0));
}

// A hostile form file's extreme values are shown and painted without overflowing anywhere
// on the way from the core to Qt's widgets, fonts and painter.
TEST(SizeLimits, AFormOfExtremeSizesIsShownAndPainted) {
    RegisterStandardClasses();
    const char* text = R"(object Extreme: TForm
  Left = 2147483647
  Top = -2147483648
  BorderWidth = 2147483647
  ClientHeight = 2147483647
  object Wide: TPanel
    Left = 2147483647
    Width = 2147483647
    Height = 2147483647
    BorderWidth = -2147483648
    BevelWidth = 2147483647
    Caption = 'wide'
    Font.Height = -2147483648
    object Inner: TPanel
      Align = alClient
      BevelInner = bvLowered
      BevelWidth = 2147483647
    end
  end
  object Tall: TLabel
    Top = -2147483648
    Height = 2147483647
    Caption = 'tall'
    Font.Height = 2147483647
  end
  object Text: TStaticText
    Caption = 'text'
    Font.Height = -2147483648
    AutoSize = True
  end
end
)";
    auto* form = new TForm(Application);
    ReadComponentText(form, text);
    form->Show();
    Pump();
    QWidget* wide = WidgetOf(dynamic_cast<TControl*>(form->FindComponent("Wide")));
    ASSERT_NE(wide, nullptr);
    EXPECT_LE(wide->width(), QWIDGETSIZE_MAX);
    EXPECT_LE(wide->x(), QWIDGETSIZE_MAX);
    // Only a corner of each can be painted into an image; the bevels and fonts of the
    // whole size are what must not overflow or take forever.
    const QImage panel = wide->grab(QRect(0, 0, 120, 80)).toImage();
    const QImage window = wide->window()->grab(QRect(0, 0, 300, 200)).toImage();
    EXPECT_EQ(panel.size(), QSize(120, 80));
    EXPECT_EQ(window.size(), QSize(300, 200));
    // The window itself is no larger than the desktop, so its backing store can be had and
    // all of it painted.
    QWidget* top = wide->window();
    EXPECT_LE(top->width(), top->screen()->virtualSize().width());
    EXPECT_LE(top->height(), top->screen()->virtualSize().height());
    EXPECT_FALSE(top->grab().isNull());
    delete form;
}
