/*
 * Builds a fresh application and main window for each test, with the clock, session control,
 * beeper and link opener swapped for the fixture's recorders, and undoes all of it afterwards. The
 * helpers drive modal dialogs by polling a 5 ms timer, because opening one runs its own event
 * loop. A click is sent as synthetic mouse events straight to the control's Qt widget.
 */
#include "tests/app/ProgramFixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "app/Registration.h"
#include "platform/qt/QtPeer.h"

void ProgramFixture::SetUp() {
    // The process-wide Application is set aside here and restored in TearDown, so each SetUp must
    // be paired with a TearDown.
    shared_ = Application;
    Application = nullptr;
    app = new TApplication(nullptr);
    app->SetTitle("Sonvara 1.21");
    RegisterProgramClasses();
    SetClockSource(&clock);
    SetSessionControl(&session);
    SetBeeper(&beeper);
    SetShellOpener(&opener);
    app->CreateForm(form);
    SonvaraMainForm = form;
    form->Show();
}

void ProgramFixture::TearDown() {
    delete app;  // frees the window and everything it owns
    SonvaraMainForm = nullptr;
    Application = shared_;
    SetClockSource(nullptr);
    SetSessionControl(nullptr);
    SetBeeper(nullptr);
    SetShellOpener(nullptr);
}

void ProgramFixture::AnswerNextMessageBox(int button) {
    auto* poll = new QTimer();
    // Fires until a message box is modal, records "title: text", clicks OK for IDOK and Cancel for
    // any other value, then disposes of itself.
    QObject::connect(poll, &QTimer::timeout, [this, poll, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        boxTexts.push_back(box->windowTitle().toStdString() + ": " + box->text().toStdString());
        box->button(button == IDOK ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        poll->deleteLater();
    });
    poll->start(5);
}

void ProgramFixture::WhileModal(const std::function<void()>& open, const std::function<void()>& inside) {
    auto* poll = new QTimer();
    // Stopped first so it cannot fire again while inside runs, even if inside opens its own event
    // loop.
    QObject::connect(poll, &QTimer::timeout, [poll, inside] {
        if (!QApplication::activeModalWidget()) return;
        poll->stop();
        inside();
        poll->deleteLater();
    });
    // Started before open, since open may not return until the modal window closes.
    poll->start(5);
    open();
}

void ProgramFixture::MouseClick(TControl* control) {
    auto* peer = dynamic_cast<QtWidgetPeer*>(control->Peer());
    ASSERT_NE(peer, nullptr);
    QWidget* w = peer->Widget();
    // The widget's centre in its own coordinates; an 80x24 widget gives (40,12).
    const QPoint p(w->width() / 2, w->height() / 2);
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}
