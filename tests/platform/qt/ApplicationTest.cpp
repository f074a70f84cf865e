/*
 * Tests of the application object: exceptions thrown in handlers, modal loops, closing the main
 * form, and work deferred until the main form is shown. Exceptions reach the test only through
 * Application->Guard, which hands them to OnException; the fixture swaps that handler for a
 * collector and clears it afterwards. The closing and window-first tests set the shared
 * Application aside, build a private TApplication in an inner block, and put the shared one back
 * only after that block has destroyed it and its forms.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/stdctrls/TrayIcon.h"
#include "platform/core/widgetset/WidgetSet.h"

namespace {

// Collects what the exception box would have shown.
class ExceptionBox : public ::testing::Test {
protected:
    void SetUp() override {
        // Each exception's text is recorded instead of shown, so a test can compare the texts;
        // gtest builds a fresh fixture, and so a fresh list, for every test.
        Application->OnException = [this](const std::exception& e) { shown.push_back(e.what()); };
    }
    // The lambda captures this, so it must not stay on the shared Application once the fixture is
    // destroyed.
    void TearDown() override { Application->OnException = nullptr; }
    std::vector<std::string> shown;
};

}  // namespace

TEST_F(ExceptionBox, AnExceptionInAHandlerIsShownAndTheLoopGoesOn) {
    TCustomForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 50, 50);
    int clicks = 0;
    panel->OnClick = TNotifyEvent([&](TObject*) {
        // Only the first click throws; a count of 2 shows that the panel and the loop still answer
        // after Guard caught the first.
        if (++clicks == 1) throw EConvertError("'abc' is not a valid date and time");
    });
    form.Show();
    Application->Guard([&] { panel->Click(); });
    Application->Guard([&] { panel->Click(); });
    EXPECT_EQ(shown, (std::vector<std::string>{"'abc' is not a valid date and time"}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ExceptionBox, ShowModalRunsUntilAModalResultIsSetAndReturnsIt) {
    TCustomForm box(nullptr);
    // ShowModal blocks until a result is set, so the result comes from a timer that fires inside
    // its loop after 20 ms.
    QTimer::singleShot(20, [&] { box.SetModalResult(mrOk); });
    EXPECT_EQ(box.ShowModal(), mrOk);
    // The box is hidden on return, so the same object can run a second modal loop below.
    EXPECT_FALSE(box.Visible());
    QTimer::singleShot(20, [&] { box.Close(); });  // the close box of a modal window cancels
    EXPECT_EQ(box.ShowModal(), mrCancel);
}

TEST(Closing, ClosingTheMainFormTerminatesUnlessOnCloseSaysNo) {
    // A private application object, so that its end does not end the others' tests.
    TApplication* shared = Application;
    Application = nullptr;
    {
        TApplication app(nullptr);
        TCustomForm main(nullptr);
        TCustomForm other(nullptr);
        app.SetMainForm(&main);
        // caNone vetoes the close, so the first Close of the main form leaves the application
        // running.
        main.OnClose = TCloseEvent([](TObject*, TCloseAction& action) { action = caNone; });
        main.Show();
        other.Show();
        main.Close();
        EXPECT_FALSE(app.Terminated());
        other.Close();
        EXPECT_FALSE(other.Visible()) << "another window just hides";
        EXPECT_FALSE(app.Terminated());
        // With no handler the close takes its default action, which for the main form terminates.
        main.OnClose = TCloseEvent();
        main.Close();
        EXPECT_TRUE(app.Terminated());
        // main is declared after app and so destroyed first; detaching it keeps app from pointing
        // at a destroyed form.
        app.SetMainForm(nullptr);
    }
    Application = shared;
}

TEST(WindowFirst, WorkLeftForAfterTheFirstFrameRunsOnceTheMainFormIsUp) {
    TApplication* shared = Application;
    Application = nullptr;
    {
        TApplication app(nullptr);
        // With window-first set, WhenShown work waits until Run shows the main form.
        app.SetWindowFirst(true);
        TCustomForm main(nullptr);
        app.SetMainForm(&main);
        auto* tray = new TTrayIcon(&main);
        tray->SetVisible(true);
        std::vector<std::string> order;
        app.WhenShown([&] {
            order.push_back(main.Visible() ? "after the show" : "before the show");
            order.push_back(app.MinimizeRoute ? "routed" : "not routed");
            app.Terminate();
        });
        EXPECT_TRUE(order.empty()) << "nothing runs before Run shows the main form";
        EXPECT_TRUE(app.MinimizeRoute) << "the icon takes minimising at once, its window comes later";
        QObject limit;  // the limit goes with this test
        // A backstop in case the deferred work never runs; tied to limit, the timer goes away when
        // the block ends.
        QTimer::singleShot(10'000, &limit, [&] { app.Terminate(); });
        app.Run();
        EXPECT_EQ(order, (std::vector<std::string>{"after the show", "routed"}));
        EXPECT_FALSE(app.Deferring());
        order.clear();
        // After the show nothing is deferred any more, so the work runs inside this call.
        app.WhenShown([&] { order.push_back("at once"); });
        EXPECT_EQ(order, (std::vector<std::string>{"at once"}));
        app.SetMainForm(nullptr);
    }
    Application = shared;
}
