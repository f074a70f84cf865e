// Forms that drop down: shown and activated through Visible, tool windows above their
// owner and outside hide-to-tray, the keyboard on the first control, the loss of
// activation before the press that caused it, form-file settings kept, picture handles.
#include "tests/support/FormFixture.h"

#include <QWindow>

#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormWriter.h"
#include "platform/core/classes/Resources.h"
#include "platform/core/graphics/Bitmap.h"
#include "platform/core/kernel/User32.h"
#include "platform/core/stdctrls/Edit.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/stdctrls/StandardClasses.h"

namespace {

// A form whose window parameters carry WS_EX_TOOLWINDOW; the tests expect it to become a Qt::Tool
// window above its owner.
class TToolForm : public TForm {
public:
    using TForm::TForm;

protected:
    void CreateParams(TCreateParams& params) override {
        TForm::CreateParams(params);
        // The base parameters come first so the tool-window bit is added to the form's usual
        // styles rather than replacing them.
        params.ExStyle |= WS_EX_TOOLWINDOW;
    }
};

class DropDownFormTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // Target's presses are logged as "press", so their order against the tool's "deactivate"
        // can be checked.
        Target = new TPanel(Form);
        Target->SetParent(Form);
        Target->SetBounds(10, 10, 100, 30);
        Target->OnMouseDown = TMouseEvent(
            [this](TObject*, TMouseButton, TShiftState, int, int) { Events.push_back("press"); });
        // Owned by Form, which the tests expect as its owner form and the transient parent of its
        // window.
        Tool = new TToolForm(Form);
        Tool->SetBorderStyle(bsNone);
        Tool->SetBounds(60, 90, 150, 100);
        // Edit is the tool's only focusable control, so it should receive the keyboard when the
        // tool is shown.
        Edit = new TEdit(Tool);
        Edit->SetParent(Tool);
        Edit->SetBounds(5, 5, 100, 20);
        Tool->OnActivate = TNotifyEvent([this](TObject*) { Events.push_back("activate"); });
        Tool->OnDeactivate = TNotifyEvent([this](TObject*) {
            Events.push_back("deactivate");
            Tool->SetVisible(false);  // as a drop-down does
        });
    }
    // The main form must be shown and active before the tool appears, so the tool takes activation
    // from it; each Pump lets Qt deliver the show and activation events before the next step.
    void Drop() {
        ShowForm();
        Form->FormPeer()->Activate();
        Pump();
        Tool->SetVisible(true);
        Pump();
    }
    // The top-level QWidget around a form's widget, which carries the window flags, activation and
    // window handle.
    QWidget* WindowOf(TCustomForm* f) { return WidgetOf(f)->window(); }

    TPanel* Target = nullptr;
    TToolForm* Tool = nullptr;
    TEdit* Edit = nullptr;
    Log Events;
};

TEST_F(DropDownFormTest, SettingVisibleShowsActivatesAndFocusesTheFirstControl) {
    Tool->BringToFront();  // before it has a window: nothing to do, no error
    Drop();
    EXPECT_TRUE(WindowOf(Tool)->isVisible());
    EXPECT_TRUE(Tool->Active());
    EXPECT_TRUE(WindowOf(Tool)->isActiveWindow());
    EXPECT_EQ(Events, (Log{"activate"}));
    EXPECT_TRUE(WidgetOf(Edit)->hasFocus()) << "the keyboard is on the first focusable control";
    EXPECT_EQ(Tool->ActiveControl(), Edit);
}

TEST_F(DropDownFormTest, AToolWindowStaysAboveItsOwnerAndOutOfHideToTray) {
    Drop();
    EXPECT_TRUE(Tool->ToolWindow());
    EXPECT_EQ(Tool->OwnerForm(), Form);
    ASSERT_NE(WindowOf(Tool)->windowHandle(), nullptr);
    EXPECT_EQ(WindowOf(Tool)->windowHandle()->transientParent(), WindowOf(Form)->windowHandle());
    EXPECT_EQ(WindowOf(Tool)->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    // With the handler gone, the tool is hidden only by HideWindows, so the check that it is
    // hidden tests HideWindows itself.
    Tool->OnDeactivate = nullptr;
    Application->HideWindows();
    EXPECT_FALSE(Form->Visible());
    EXPECT_FALSE(Tool->Visible()) << "hidden with its owner";
    Application->ShowWindows();
    // Showing again is asynchronous in Qt; the pump lets it finish before visibility is checked.
    Pump();
    EXPECT_TRUE(Form->Visible());
    EXPECT_FALSE(Tool->Visible()) << "a drop-down is not restored";
}

TEST_F(DropDownFormTest, APressInAnotherWindowOfTheApplicationComesAfterTheLossOfActivation) {
    Drop();
    Events.clear();
    ClickOn(Target);
    // The tool's deactivation, and with it its hiding, is logged before the main form's panel sees
    // the press.
    EXPECT_EQ(Events, (Log{"deactivate", "press"}));
    EXPECT_TRUE(Form->Active());
    EXPECT_FALSE(Tool->Visible());
    Pump();
    EXPECT_EQ(Events, (Log{"deactivate", "press"})) << "the window system's late report changes nothing";
}

TEST_F(DropDownFormTest, ActivationTakenByAWindowOutsideTheFormsDeactivates) {
    Drop();
    Events.clear();
    QWidget other;  // stands for another program's window
    other.setGeometry(500, 400, 100, 100);
    other.show();
    other.activateWindow();
    // The activation change reaches the forms only once the event loop runs.
    Pump();
    EXPECT_EQ(Events, (Log{"deactivate"}));
    EXPECT_FALSE(Tool->Active());
    EXPECT_FALSE(Tool->Visible());
}

TEST_F(DropDownFormTest, FormFilesKeepTheDesignersSettings) {
    // Registers the standard classes so the reader can resolve the class names in the form text.
    RegisterStandardClasses();
    auto form = std::make_unique<TForm>(nullptr);
    ReadComponentText(form.get(),
                      "object ComboForm: TForm\n  OldCreateOrder = True\n  PixelsPerInch = 120\n"
                      "  TextHeight = 16\n  HorzScrollBar.Visible = False\n  VertScrollBar.Style = ssFlat\n"
                      "  VertScrollBar.Increment = 4\nend\n");
    EXPECT_TRUE(form->OldCreateOrder());
    EXPECT_EQ(form->PixelsPerInch(), 120);
    EXPECT_EQ(form->TextHeight(), 16);
    EXPECT_FALSE(form->HorzScrollBar()->Visible());
    EXPECT_EQ(form->VertScrollBar()->Style(), ssFlat);
    // Writing back must keep every value that was read, including VertScrollBar.Increment, which
    // no getter above checks.
    const std::string text = WriteComponentText(form.get());
    for (const char* kept :
         {"OldCreateOrder = True", "PixelsPerInch = 120", "TextHeight = 16", "HorzScrollBar.Visible = False",
          "VertScrollBar.Style = ssFlat", "VertScrollBar.Increment = 4"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept;
    // The fixture's form is built in code with default values, so none of these properties should
    // appear in its text.
    const std::string plain = WriteComponentText(Form);
    EXPECT_EQ(plain.find("PixelsPerInch"), std::string::npos) << "96 and 13 are the stored defaults";
    EXPECT_EQ(plain.find("ScrollBar"), std::string::npos);
}

// A resource source that knows a single name; any other lookup gives nullopt, which LoadBitmapA
// reports as handle 0.
class OnePicture : public TResourceSource {
public:
    std::optional<std::vector<std::uint8_t>> Find(const std::string& name) const override {
        // Each lookup returns its own copy of the bytes.
        if (name == "PIC") return std::vector<std::uint8_t>(kPng, kPng + sizeof kPng);
        return std::nullopt;
    }
    // A 1 x 1 PNG.
    static constexpr std::uint8_t kPng[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00,
        0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF,
        0x89, 0x99, 0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
};

TEST(User32, LoadBitmapAHandsAPictureResourceToABitmapOnce) {
    const TResourceSource* before = ResourceSource();
    OnePicture source;
    SetResourceSource(&source);
    const HBITMAP handle = LoadBitmapA(HInstance, "PIC");
    // OnePicture does not know "COMBO", so this lookup must fail.
    const HBITMAP missing = LoadBitmapA(HInstance, "COMBO");
    SetResourceSource(before);
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(missing, 0u);
    TBitmap bitmap;
    // The bitmap takes the handle over; a second bitmap given the same handle then stays empty.
    bitmap.SetHandle(handle);
    EXPECT_EQ(bitmap.Width(), 1);
    EXPECT_FALSE(bitmap.Empty());
    TBitmap second;
    second.SetHandle(handle);
    EXPECT_TRUE(second.Empty()) << "the first bitmap took the handle over";
    bitmap.SetHandle(missing);
    EXPECT_TRUE(bitmap.Empty()) << "no handle: no picture, no error";
    EXPECT_EQ(LoadBitmapA(HInstance + 1, "PIC"), 0u) << "another module";
}

TEST(User32, GetCursorPosReportsTheMouse) {
    // The result is compared with what QCursor::pos reports, not with the requested point.
    QCursor::setPos(123, 45);
    TPoint p{-1, -1};
    ASSERT_TRUE(GetCursorPos(&p));
    const QPoint q = QCursor::pos();
    EXPECT_EQ(p.x, q.x());
    EXPECT_EQ(p.y, q.y());
    // A null out pointer gives false rather than a position.
    EXPECT_FALSE(GetCursorPos(nullptr));
}

}  // namespace
