/*
 * Shows the about box and wires its link labels to the system's default handlers. StaticClass
 * registers each control field and click handler by name on top of TForm's class info. The
 * constructor reads the form resource, and only after that fills the captions from the author
 * constants. Each link label's handler builds its target and passes it to ShellExecuteA. The
 * download link also opens the home page, through the third label's handler.
 */
#include "app/About_Form.h"

#include <string>

#include "app/AuthorDetails.h"
#include "platform/core/classes/Resources.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/os/Shell.h"

TAboutForm* AboutForm = nullptr;

const TClassInfo& TAboutForm::StaticClass() {
    using F = TAboutForm;
    // The info is a function-local static, so it is built once, on the first call, and every later
    // call returns that same object.
    static const TClassInfo info = MakeClassInfo<F>("TAboutForm", TForm::StaticClass(), [](TClassBuilder<F>& c) {
        c.Field("Panel1", &F::Panel1)
            .Field("Panel2", &F::Panel2)
            .Field("Panel3", &F::Panel3)
            .Field("Label1", &F::Label1)
            .Field("Label2", &F::Label2)
            .Field("Label3", &F::Label3)
            .Field("Label4", &F::Label4)
            .Field("Label5", &F::Label5)
            .Field("Panel6", &F::Panel6)
            .Field("Panel4", &F::Panel4)
            .Field("Image1", &F::Image1)
            .Field("Panel5", &F::Panel5)
            .Field("Label10", &F::Label10)
            .Field("Label13", &F::Label13)
            .Field("Label14", &F::Label14)
            .Field("Label15", &F::Label15)
            .Field("ZuvexLabel1", &F::ZuvexLabel1)
            .Field("ZuvexLabel2", &F::ZuvexLabel2)
            .Field("ZuvexLabel3", &F::ZuvexLabel3)
            .Field("OkBtn", &F::OkBtn)
            .Method("OkBtnClick", &F::OkBtnClick)
            .Method("ZuvexLabel1Click", &F::ZuvexLabel1Click)
            .Method("ZuvexLabel2Click", &F::ZuvexLabel2Click)
            .Method("ZuvexLabel3Click", &F::ZuvexLabel3Click);
    });
    return info;
}

TAboutForm::TAboutForm(TComponent* owner) : TForm(owner) {
    // This must come before the captions below, because every control pointer starts out null in
    // the class.
    ReadFormResource(this, "TAboutForm");
    // The author's details live in one place; the captions are made from them.
    const std::string title = std::string("Sonvara 1.21") + author::kMakersMark;
    Label1->SetCaption(title);
    ZuvexLabel3->SetCaption(title);
    Label3->SetCaption(author::kName);
    Label14->SetCaption(std::string("ICQ: ") + author::kMessengerNumber);
    ZuvexLabel1->SetCaption(author::kEmail);
    // The caption is the site, 17 spaces, the file and 17 more spaces; the padding separates the
    // two pieces in the link's text.
    const std::string gap(17, ' ');
    ZuvexLabel2->SetCaption(author::kDownloadSite + gap + author::kDownloadFile + gap);
}

// mrOk becomes the form's modal result.
void TAboutForm::OkBtnClick(TObject*) { SetModalResult(mrOk); }

void TAboutForm::ZuvexLabel1Click(TObject*) {
    // This gives the mail client a "mailto:" link to the author's address.
    const std::string target = std::string("mailto:") + author::kEmail;
    ShellExecuteA(nullptr, "open", target.c_str(), "", "", SW_SHOW);
}

void TAboutForm::ZuvexLabel2Click(TObject* Sender) {
    ShellExecuteA(nullptr, "open", author::kDownloadUrl, "", "", SW_SHOW);
    // This opens the home page right after the download address, so one click opens both.
    ZuvexLabel3Click(Sender);
}

void TAboutForm::ZuvexLabel3Click(TObject*) { ShellExecuteA(nullptr, "open", author::kHomePage, "", "", SW_SHOW); }
