// libFuzzer target for form files: a file is parsed and read into a form with every class
// the platform and the controls register, on the offscreen Qt platform; the form is written,
// shown and painted; what was written must read again and, after one round, write the same text.
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "controls/dropdown/DropDownRegistration.h"
#include "controls/edit/EditRegistration.h"
#include "controls/flat/FlatRegistration.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormText.h"
#include "platform/core/classes/FormWriter.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/stdctrls/StandardClasses.h"
#include "platform/qt/QtPeer.h"
#include "platform/qt/QtWidgetSet.h"

namespace {

void RegisterEveryClass() {
    RegisterStandardClasses();
    RegisterFlatControls();
    RegisterEditControls();
    RegisterDropDownControls();
}

// A message box a control shows (the date picker's word on a text that is no date) is
// answered at once: nobody is there to press OK.
class AnswerMessageBoxes : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) QTimer::singleShot(0, box, &QMessageBox::accept);
        return false;
    }
};

// A plain form stands for the window a file describes: events name methods of the
// window's own class, which a plain form lacks, so they are left out.
void AsPlainForm(TFormObject& object, bool outer) {
    if (outer) object.className = "TForm";
    std::erase_if(object.properties, [](const TFormProperty& p) { return p.path.rfind("On", 0) == 0; });
    for (TFormObject& child : object.children) AsPlainForm(child, false);
}

[[noreturn]] void Finding(const std::string& what, const std::string& text) {
    std::fprintf(stderr, "%s\n%s\n", what.c_str(), text.c_str());
    std::abort();
}

// Shows the form and paints all of its window, as a screen would; an exception on the way
// (a value the form holds that a control cannot show) is a finding.
void ShowAndPaint(TForm& form, const std::string& text) {
    std::vector<std::string> errors;
    Application->OnException = [&](const std::exception& e) { errors.push_back(e.what()); };
    try {
        form.Show();
        QApplication::processEvents();
        if (auto* peer = dynamic_cast<QtWidgetPeer*>(form.Peer())) peer->Widget()->grab();
    } catch (const Exception& e) {
        errors.push_back(e.what());
    }
    Application->OnException = nullptr;
    if (!errors.empty()) Finding("showing or painting the form failed: " + errors.front(), text);
}

// Reads what the writer wrote into a new form and writes that form.
std::string ReadAndWrite(const std::string& written) {
    auto form = std::make_unique<TForm>(nullptr);
    try {
        ReadComponentText(form.get(), written);
    } catch (const Exception& e) {
        Finding(std::string("written form does not read back: ") + e.what(), written);
    }
    return WriteComponentText(form.get());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    // Never taken down: the run ends in exit(), where Qt's own statics may already be gone.
    // Held in statics so that the leak check between inputs sees them as reachable.
    [[maybe_unused]] static TQtPlatform* const platform = new TQtPlatform(*argc, *argv);
    static AnswerMessageBoxes* const answerer = new AnswerMessageBoxes;
    qApp->installEventFilter(answerer);
    RegisterEveryClass();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TFormObject tree;
    try {
        tree = ParseFormText(text);
    } catch (const Exception&) {
        return 0;  // refused with a reason: what a bad file must get
    }
    AsPlainForm(tree, true);
    const std::string plain = FormatFormText(tree);
    std::string written;
    {
        auto form = std::make_unique<TForm>(nullptr);
        try {
            ReadComponentText(form.get(), plain);
        } catch (const Exception&) {
            return 0;
        }
        written = WriteComponentText(form.get());
        ShowAndPaint(*form, plain);
    }
    // What the writer wrote from a form that was read must read again. A value equal to a
    // stored default that differs from the constructor's comes back as the constructor's
    // (as the controls are meant to), so the written text settles after one round: from
    // then on it reads back to the same form and the same text.
    const std::string settled = ReadAndWrite(written);
    const std::string again = ReadAndWrite(settled);
    if (again != settled) Finding("written form reads back different:", settled + "\nwritten again:\n" + again);
    return 0;
}
