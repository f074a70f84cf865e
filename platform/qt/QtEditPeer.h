/*
 * Declares the peer that carries a TCustomEdit's text, selection, colour, border, modified flag
 * and undo state over to a native widget, through both the shared widget peer interface and the
 * edit peer interface.
 */
#pragma once
// The native single-line edit: a QLineEdit that draws the platform's borders, keeps its
// selection while unfocused, and leaves the length limit to the user's typing.
#include "platform/core/stdctrls/Edit.h"
#include "platform/core/widgetset/EditPeer.h"
#include "platform/qt/QtPeer.h"

class QLineEdit;
class QtEditWidget;

class QtEditPeer : public QtWidgetPeer, public IEditPeer {
public:
    explicit QtEditPeer(TCustomEdit& edit);
    ~QtEditPeer() override;

    void SetEnabled(bool enabled) override;
    void FontChanged() override;

    void SetText(const std::string& text) override;
    std::string Text() const override;
    void SetColor(TColor color) override;
    void SetBorder(bool single, bool ctl3D) override;
    void SetMaxLength(int length) override;
    void SetReadOnly(bool readOnly) override;
    void SetCharCase(TEditCharCase charCase) override;
    void SetPasswordChar(char ch) override;
    void SetHideSelection(bool hide) override;
    void GetSelection(int& start, int& length) const override;
    void SetSelection(int start, int length) override;
    void ReplaceSelection(const std::string& text) override;
    bool Modified() const override;
    void SetModified(bool modified) override;
    bool CanUndo() const override;
    void Undo() override;
    void ClearUndo() override;

    QLineEdit* LineEdit() const;

private:
    // A reference, so the control must outlive this peer.
    TCustomEdit& control_;
    // The widget as its concrete type, kept beside the base's widget pointer so edit calls need no
    // cast.
    QtEditWidget* edit_;
};
