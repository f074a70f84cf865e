/*
 * Declares the about form's controls and click handlers. Each control pointer is null until the
 * constructor reads the form resource, and StaticClass registers them under the member names shown
 * here.
 */
#pragma once
// The about box: the program and its author, and links to write, download and visit.
#include "controls/flat/ZuvexFlatButton.h"
#include "controls/flat/ZuvexLabel.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/stdctrls/Image.h"
#include "platform/core/stdctrls/Label.h"
#include "platform/core/stdctrls/Panel.h"

class TAboutForm : public TForm {
public:
    explicit TAboutForm(TComponent* owner);
    // This macro declares the StaticClass that About_Form.cpp defines.
    DECLARE_CLASS_INFO

    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* Panel3 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TPanel* Panel6 = nullptr;
    TPanel* Panel4 = nullptr;
    TImage* Image1 = nullptr;
    TPanel* Panel5 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label13 = nullptr;
    TLabel* Label14 = nullptr;
    TLabel* Label15 = nullptr;
    TZuvexLabel* ZuvexLabel1 = nullptr;
    TZuvexLabel* ZuvexLabel2 = nullptr;
    TZuvexLabel* ZuvexLabel3 = nullptr;
    TZuvexFlatButton* OkBtn = nullptr;

    void OkBtnClick(TObject* Sender);
    void ZuvexLabel1Click(TObject* Sender);
    void ZuvexLabel2Click(TObject* Sender);
    void ZuvexLabel3Click(TObject* Sender);
};

// This global starts out null, as defined in About_Form.cpp.
extern TAboutForm* AboutForm;
